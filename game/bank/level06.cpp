// Level 6: graphics editors, server editions, disc burning, programming language years, printers, search engines, tuning utilities, messengers, clrscr, the @ sign, scanners
#include "game/bank/Levels.h"

namespace game::bank {

// The count of 17 must match the declaration in `Levels.h`. Too many rows fail to compile, but too
// few do not: the missing ones become questions with empty texts and key 0, which names no answer.
// Answers appear in the order written, and the years are not sorted: in the Pascal row "1970"
// stands last, so its key is 4, and sorting the years would make it 2. With 17 rows, a run of
// seven games can ask a different question of this level each time; below seven rows, repeats
// could not be avoided.
const Level<17> level6 = {{
    {"Какое расширение имеют собственные файлы документов Adobe Photoshop?", {".cdr", ".psd", ".ai", ".pdn"}, 2},
    {"Какая серверная операционная система Microsoft построена на той же кодовой базе, что и Windows 7?", {"Windows Server 2003", "Windows Server 2008", "Windows Server 2008 R2", "Windows Server 2012"}, 3},
    {"Как компания Canon назвала свою технологию струйной печати, в которой каплю чернил выталкивает пузырёк пара?", {"Bubble Jet", "DeskJet", "LaserJet", "Stylus"}, 1},
    {"В каком году появился язык программирования Pascal?", {"1964", "1975", "1983", "1970"}, 4},
    {"Какой поисковой системой Microsoft заменила Live Search в 2009 году?", {"AltaVista", "Lycos", "Bing", "Excite"}, 3},
    {"В каком модуле Turbo Pascal находится процедура очистки экрана clrscr?", {"Dos", "Crt", "Graph", "System"}, 2},
    {"Какой из этих мессенджеров был неофициальным клиентом сети ICQ?", {"Skype", "MSN Messenger", "&RQ", "Yahoo! Messenger"}, 3},
    {"Какое расширение имеют собственные файлы образов дисков программы записи Nero Burning ROM?", {".mdf", ".ccd", ".daa", ".nrg"}, 4},
    {"Какой десятичный код имеет символ @ в таблице ASCII?", {"32", "42", "64", "96"}, 3},
    {"Как называлась утилита из набора Microsoft PowerToys для тонкой настройки интерфейса Windows?", {"Tweak UI", "CCleaner", "Norton Utilities", "Process Explorer"}, 1},
    {"Какой язык описания страниц, созданный компанией Adobe, понимают многие лазерные принтеры?", {"PCL", "PostScript", "HP-GL", "ESC/P"}, 2},
    {"Какой номер версии имеет ядро Windows NT в Windows Server 2003?", {"5.0", "5.1", "6.0", "5.2"}, 4},
    {"В каком году был открыт поисковый сайт yandex.ru?", {"1994", "1999", "1997", "2002"}, 3},
    {"Как в русском языке шутливо называют символ @?", {"Кошка", "Собака", "Мышка", "Ёжик"}, 2},
    {"Как называется стандарт программного интерфейса для работы со сканерами, появившийся в 1992 году?", {"OpenGL", "DirectX", "MIDI", "TWAIN"}, 4},
    {"Какой из этих редакторов предназначен прежде всего для векторной графики?", {"Adobe Illustrator", "Adobe Photoshop", "Microsoft Paint", "Paint.NET"}, 1},
    {"На каком протоколе основана сеть мгновенных сообщений Jabber?", {"OSCAR", "IRC", "XMPP", "MSNP"}, 3},
}};

} // namespace game::bank
