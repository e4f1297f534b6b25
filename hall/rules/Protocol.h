// The live channel between the hall and a phone: small JSON objects, one a
// WebSocket text message, each with "v": 1 and a "type".
//
// From a phone (at most 1 KiB; anything else closes its connection):
//   {"v":1,"type":"join","code":"482913","name":"Маша","token":"..."}
//   {"v":1,"type":"join","key":"0123456789abcdef","name":"Маша","token":"..."}
//       Exactly one way in: "code", the six digits typed from the big screen
//       (the page strips the spaces typed among them), or "key", the 16 hex
//       digits the QR code's address carries as /?key=<hex>; both or neither
//       is no message of the protocol. "token" only when the page holds one
//       from an earlier join in this run.
//       A token the hall remembers is taken at once, whatever the code or key:
//       the phone is back with its name and points. A right key is never
//       slowed; a wrong one counts as a wrong code. Wrong codes are slowed per
//       address (five, then one a second: "refused" says so) and for the whole
//       room (HallRules.h); while the room's tries are spent, a typed code is
//       held, unanswered, until it can be checked, and the big screen asks the
//       room to come in by the QR code. A later join on the same connection
//       replaces a held one. A "name" already taken, or one that only looks
//       like it («Mаша» with a Latin M for «Маша»), is numbered: «Маша 2».
//   {"v":1,"type":"vote","round":7,"answer":2}      answer 1..4, any number of times
//   {"v":1,"type":"ping"}                           every 20 s while the page is open
//
// To a phone:
//   {"v":1,"type":"joined","name":"Маша 2","token":"<32 hex>"}
//   {"v":1,"type":"refused","reason":"неверный код"}   the page may try again
//       reasons: a wrong code, a wrong key, too many tries from the address, a name outside the rules
//   {"v":1,"type":"full"}                               "зал полон"; the hall closes
//   {"v":1,"type":"wait"}                               until the next question
//   {"v":1,"type":"question","round":7,"number":3,"text":"...","answers":["","","",""],"choice":0,"left":20000}
//       "round" numbers the votes of the run; "choice" is the phone's own (0: none yet);
//       "left": the milliseconds the vote has left as it is sent (0: until the contestant
//       answers), never an instant, since the phones' clocks differ from the hall's
//   {"v":1,"type":"closed","round":7,"choice":2}        "Голосование закрыто"
//   {"v":1,"type":"verdict","round":7,"right":3,"choice":2}   until the next question or the board
//   {"v":1,"type":"board","final":false,"top":[{"name":"","points":5,"game":2}],
//       "you":{"place":4,"points":3,"game":1}}          when the board comes after a game;
//                                                       "you" absent when not placed
#pragma once

namespace hall {

inline constexpr int kProtocolVersion = 1;

} // namespace hall
