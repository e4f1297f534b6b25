"""The hall end to end: two phones in headless chromium beside the real game,
started with --hall-time 5. Arguments: the address the QR code gave, the room
code, the game's main, rules and hall windows, and the folder for
screenshots. The first phone opens the QR code's address and joins with its
key; the second types the address and the code, a wrong one first.
hall-set.csv's right answer is always A. Question 1: no phone votes and the
contestant's A, pressed at once, waits out the room's 5 s. Question 2: the
second phone votes A, which leaves the vote open, the first C, which ends it
at once, and the contestant's wrong B ends the game; F11, pressed right
after, takes the game to full screen, where the board comes over the whole
screen. Reloaded, each page goes back in the way it came.

Times are the wall clock's: the page stamps its changes with Date.now(), the
test its own looks with time.time()."""
import array
import os
import re
import subprocess
import sys
import time
import urllib.error
import urllib.parse
import urllib.request
from dataclasses import dataclass
from functools import cached_property

from hall_phone import NO_FAVICON, Phone

NAME, TYPIST = 'Зритель', 'Зрительница'
JOIN = 'Введите имя, чтобы играть вместе с залом'
TYPE_CODE = 'Введите код зала и имя'
CONNECTING = 'Подключаемся…'
WAIT = 'Ждём следующий вопрос…'
CHOOSE = 'Выберите ответ'
CLOSED = 'Голосование закрыто'
NO_VOTE = 'Вы не голосовали'
WRONG = 'Неверно'
RIGHT = 'Верно!'
NEXT_GAME = 'Ждём следующую игру…'
# The page's own word on a code of the wrong shape, and the hall's on a wrong code.
CODE_SHAPE = 'Код зала — шесть цифр, он на большом экране.'
WRONG_CODE = 'Не получилось войти: неверный код.'
# What each page's status line goes through, from the join form to the board.
STATUSES = [JOIN, CONNECTING, WAIT,
            CHOOSE, CLOSED, NO_VOTE,
            CHOOSE, 'Ваш ответ: C', CLOSED, WRONG, NEXT_GAME]
TYPIST_STATUSES = [TYPE_CODE, CONNECTING, TYPE_CODE, CONNECTING, WAIT,
                   CHOOSE, CLOSED, NO_VOTE,
                   CHOOSE, 'Ваш ответ: A', CLOSED, RIGHT, NEXT_GAME]
QUESTIONS = [('Сколько битов в байте?', ['8', '2', '10', '16']),
             ('Чем вводят текст?', ['Клавиатурой', 'Монитором', 'Колонками', 'Принтером'])]
# A question comes 1.5 s after Start or after the last verdict, and its answers some seconds after.
QUESTION_WITHIN = 30
# The room's vote, as hall.sh starts the game, and how far a real-time figure may stray.
VOTE = 5
SLACK = 0.5
# The answer slots in the main window (x, y, width, height); D is empty until D is shown.
SLOTS = {'A': (20, 470, 300, 32), 'B': (428, 470, 300, 32), 'C': (20, 518, 300, 32), 'D': (428, 518, 300, 32)}
# Full screen on Xvfb's 1600 x 1000: the scene scaled to 1200 x 880 between black bands,
# the strip right of it.
SCREEN = (1600, 1000)
SCENE = (0, 0, 1200, 1000)
# The strip's colours: a full bar fills some 5000 pixels, a letter some 20 to 40.
RIGHT_BAR = (40, 180, 70)
OTHER_BAR = (150, 150, 150)
BLACK = (0, 0, 0)
BAR_PIXELS = 1000
LETTER_PIXELS = 10
# The board is black all over but for its text.
BOARD_BLACK = 0.85


def check(cond, what):
    if not cond:
        raise AssertionError(what)


def pixel(colour):
    """A colour as one item of Look.pixels."""
    return array.array('I', bytes((*colour, 255)))[0]


@dataclass(frozen=True)
class Look:
    """A window's pixels as ImageMagick's import gives them, four bytes each, and when: the
    middle of the grab, on the wall clock."""
    width: int
    height: int
    data: bytes
    at: float

    def crop(self, x, y, width, height):
        starts = ((y + dy) * self.width + x for dy in range(height))
        return b''.join(self.data[4 * start:4 * (start + width)] for start in starts)

    def slots(self):
        return {letter: self.crop(*area) for letter, area in SLOTS.items()}

    @cached_property
    def pixels(self):
        return array.array('I', self.data)

    def count(self, colour):
        return self.pixels.count(pixel(colour))

    def share(self, colour):
        return self.count(colour) / (self.width * self.height)

    def region(self, x, y, width, height):
        return Look(width, height, self.crop(x, y, width, height), self.at)

    def bars(self):
        """A full grey bar and the right answer's letter in green: how the room voted."""
        return self.count(OTHER_BAR) >= BAR_PIXELS and self.count(RIGHT_BAR) >= LETTER_PIXELS

    def board(self):
        return self.share(BLACK) >= BOARD_BLACK and self.count(OTHER_BAR) < BAR_PIXELS \
            and self.count(RIGHT_BAR) < LETTER_PIXELS

    def same(self, other):
        return (self.width, self.height, self.data) == (other.width, other.height, other.data)


class Window:
    """One of the game's windows on the X display."""

    def __init__(self, id_, shots):
        self.id, self.shots = id_, shots

    def look(self):
        grab = ['import', '-window', self.id, '-depth', '8', 'ppm:-']
        start = time.time()
        ppm = subprocess.run(grab, check=True, capture_output=True).stdout
        at = (start + time.time()) / 2
        header = re.match(rb'P6\s+(\d+)\s+(\d+)\s+255\s', ppm)
        # Four bytes a pixel, so that a colour is one item of an array to count.
        rgb = memoryview(ppm)[header.end():]
        rgba = bytearray(b'\xff' * (len(rgb) // 3 * 4))
        for channel in range(3):
            rgba[channel::4] = rgb[channel::3]
        return Look(int(header[1]), int(header[2]), bytes(rgba), at)

    def save(self, name):
        path = os.path.join(self.shots, f'{name}.png')
        subprocess.run(['import', '-window', self.id, path], check=True)
        return path

    def wait_for(self, condition, what, timeout=10):
        """The first look that meets the condition and holds for one more look (none
        caught halfway through a repaint); the hall's strip redraws four times a second."""
        deadline = time.monotonic() + timeout
        look = self.look()
        while time.monotonic() < deadline:
            again = self.look()
            if again.same(look) and condition(look):
                return look
            look = again
            time.sleep(0.1)
        raise AssertionError(f'{what}: not within {timeout} s')

    def press(self, key):
        subprocess.run(['xdotool', 'windowfocus', '--sync', self.id, 'key', key], check=True)

    def mapped(self):
        info = subprocess.run(['xwininfo', '-id', self.id], check=True, capture_output=True, text=True).stdout
        return 'Map State: IsViewable' in info


def changes(looks):
    """The page's looks, one for each change of its status line."""
    return [look for i, look in enumerate(looks) if i == 0 or look['status'] != looks[i - 1]['status']]


def the_look(shown, status, number):
    found = [look for look in shown if look['status'] == status and look['number'] == number]
    check(len(found) == 1, f'{status!r} on {number!r}: shown {len(found)} times')
    return found[0]


def after(look, since):
    """Seconds from the page's look `since` to `look`, the page's or the test's."""
    at = look.at if isinstance(look, Look) else look['at'] / 1000
    return at - since['at'] / 1000


def near(seconds, expected, what):
    check(abs(seconds - expected) <= SLACK, f'{what} {seconds:.2f} s, not {expected} ± {SLACK} s')


def check_question(phone, number, status=CHOOSE):
    """Waits for the question on the phone, as many answer buttons as it has answers; returns
    the page's look as it came."""
    phone.wait_status(status, QUESTION_WITHIN)
    text, answers = QUESTIONS[number - 1]
    seen = (phone.text('#question-number'), phone.text('#question-text'), phone.answer_texts())
    check(seen == (f'Вопрос {number}', text, answers), f'question {number} on the phone: {seen}')
    return the_look(changes(phone.looks()), CHOOSE, f'Вопрос {number}')


def watch_slots(game, before, until):
    """The main window's looks from `before` on, until one shows the slots otherwise,
    or the clock reaches `until`."""
    looks = [before]
    while looks[-1].slots() == before.slots() and looks[-1].at < until:
        looks.append(game.look())
    return looks


def join(phone, address, hall):
    """Joins with the QR code's key, and waits for the hall window to count the phone."""
    before = hall.look()
    phone.open(address)
    phone.wait_until(lambda: phone.view() == 'join', lambda: f'the join form, saw {phone.view()}')
    check(not phone.visible('#code-field'), 'the page asks for the room code of a phone with the key')
    phone.join(NAME)
    phone.wait_status(WAIT)
    check(phone.text('#wait-name') == NAME, f"joined as {phone.text('#wait-name')!r}")
    saved = phone.saved()
    key = urllib.parse.parse_qs(urllib.parse.urlsplit(address).query)['key'][0]
    check(sorted(saved) == ['key', 'name', 'token'] and (saved['key'], saved['name']) == (key, NAME),
          f'the page remembers {saved}')
    phone.shot('phone-1-wait')
    hall.wait_for(lambda look: not look.same(before), 'the hall window counting the phone')


def join_by_code(typist, address, code, hall):
    """The second phone types the address, without the key, and the code: five digits, which
    the page refuses itself; a wrong code, which the hall refuses; the right one as the big
    screen writes it, with a space. Waits for the hall window to count the phone."""
    typed = urllib.parse.urlunsplit(urllib.parse.urlsplit(address)._replace(path='/', query=''))
    before = hall.look()
    typist.open(typed)
    typist.wait_until(lambda: typist.view() == 'join', lambda: f'the join form, saw {typist.view()}')
    check(typist.visible('#code-field'), 'the page asks no room code of a phone that typed the address')
    field = (typist.text('label[for="code"]'), typist.el('#code').get_attribute('maxlength'))
    check(field == ('Код зала (6 цифр)', '7'), f'the code field: {field}')
    error = lambda: typist.text('#join-error') if typist.visible('#join-error') else ''
    typist.join(TYPIST, code[:5])
    typist.wait_until(lambda: error() == CODE_SHAPE, lambda: f'{CODE_SHAPE!r}, saw {error()!r}')
    check(typist.status() == TYPE_CODE, f'five digits sent: {typist.status()!r}')
    typist.join(TYPIST, f'{(int(code) + 1) % 1_000_000:06d}')
    typist.wait_until(lambda: error() == WRONG_CODE, lambda: f'{WRONG_CODE!r}, saw {error()!r}')
    check(typist.visible('#code-field'), 'no code field after a wrong code')
    typist.shot('typist-1-wrong-code')
    typist.join(TYPIST, f'{code[:3]} {code[3:]}')
    typist.wait_status(WAIT)
    check(typist.text('#wait-name') == TYPIST, f"joined as {typist.text('#wait-name')!r}")
    saved = typist.saved()
    check(sorted(saved) == ['code', 'name', 'token'] and (saved['code'], saved['name']) == (code, TYPIST),
          f'the page remembers {saved}')
    typist.shot('typist-2-wait')
    hall.wait_for(lambda look: not look.same(before), 'the hall window counting the second phone')


def question_1(phone, typist, game, hall, no_answer_d):
    """No phone votes; the contestant's A, pressed as the first phone gets the question,
    waits for the room's vote to end and lights no slot before."""
    arrived = check_question(phone, 1)
    before = game.look()
    check(before.slots()['D'] != no_answer_d, 'the phone had question 1 before answer D was shown')
    game.press('a')
    game.save('game-1-question-1')
    phone.shot('phone-2-question-1')
    hall.save('hall-2-contestant-waits')
    looks = watch_slots(game, before, arrived['at'] / 1000 + VOTE + 3)
    game.save('game-2-answer-a')
    check(looks[-1].slots() != before.slots(),
          f'no slot changed in {after(looks[-1], arrived):.2f} s after the question came')
    # The slots changed between the last two looks.
    quiet, acted = after(looks[-2], arrived), after(looks[-1], arrived)
    check(quiet >= VOTE - SLACK and acted <= VOTE + SLACK,
          f'the contestant\'s A changed a slot between {quiet:.2f} s and {acted:.2f} s '
          f'after the question came, not at {VOTE} ± {SLACK} s')
    check(looks[-1].slots()['A'] != before.slots()['A'], 'the contestant\'s A changed another slot than A')

    phone.wait_status(NO_VOTE, timeout=10)
    phone.shot('phone-3-no-vote')
    check_question(typist, 1, NO_VOTE)
    typist.shot('typist-3-no-vote')
    hall.wait_for(lambda look: look.count(RIGHT_BAR) >= LETTER_PIXELS, 'the right A in green in the hall window')
    hall.save('hall-3-results-1')
    shown = phone.looks()
    closed = the_look(changes(shown), CLOSED, 'Вопрос 1')
    near(after(closed, arrived), VOTE, 'voting closed on question 1 after')
    # The countdown, whole seconds, from the vote's length down to 1 s; gone at the close,
    # or a moment before when the phone's own count runs out first.
    counted = [look for look in shown[shown.index(arrived):shown.index(closed)] if look['countdown']]
    seconds = [int(re.fullmatch(r'Осталось: (\d+) с', look['countdown'])[1]) for look in counted]
    check(seconds[0] in (VOTE, VOTE - 1) and seconds == list(range(seconds[0], 0, -1)),
          f'the countdown read {seconds}')
    near(after(counted[-1], arrived), VOTE - 1, 'the countdown came to 1 s after')
    check(closed['countdown'] == '', f"the countdown still read {closed['countdown']!r} with voting closed")
    print(f'question 1: the countdown read {seconds}; voting closed {after(closed, arrived):.2f} s after the '
          f'question came; the contestant\'s A, pressed at once, lit a slot between '
          f'{quiet:.2f} s and {acted:.2f} s')


def question_2(phone, typist, game):
    """The second phone votes A, and the vote stays open; the first votes C, the last to
    vote: the vote ends at once, and the contestant's B acts at once. Returns when B acted."""
    arrived = check_question(phone, 2)
    phone.shot('phone-4-question-2')
    check_question(typist, 2)
    typist.vote(1)
    typist.wait_status('Ваш ответ: A')
    check(phone.status() == CHOOSE, f'one vote of two: the first phone shows {phone.status()!r}')
    phone.vote(3)
    phone.wait_status(CLOSED, timeout=VOTE + 1)
    before = game.look()
    pressed = time.time()
    game.press('b')
    looks = watch_slots(game, before, pressed + 3)
    check(looks[-1].slots()['B'] != before.slots()['B'], 'the contestant\'s B lit no slot B within 3 s')
    acted = looks[-1].at - pressed
    check(acted <= SLACK, f'the contestant\'s B acted {acted:.2f} s after the key, not at once')
    shown = changes(phone.looks())
    voted, closed = the_look(shown, 'Ваш ответ: C', 'Вопрос 2'), the_look(shown, CLOSED, 'Вопрос 2')
    check(after(closed, voted) <= 1.5, f'voting closed {after(closed, voted):.2f} s after the last phone voted')
    typist_shown = changes(typist.looks())
    first = the_look(typist_shown, 'Ваш ответ: A', 'Вопрос 2')
    closed_there = the_look(typist_shown, CLOSED, 'Вопрос 2')
    check(after(closed_there, voted) >= 0,
          f'voting closed on the second phone {-after(closed_there, voted):.2f} s before the last vote')
    print(f'question 2: the phones voted {after(first, arrived):.2f} s and {after(voted, arrived):.2f} s after '
          f'the question came, voting closed {after(closed, voted):.2f} s after the last vote; the '
          f'contestant\'s B acted {acted:.2f} s after the key')
    return looks[-1].at


def full_screen_to_board(phone, typist, game, hall, b_acted):
    """F11, pressed right after the deciding B: full screen once the verdict is on, the
    room's bars in the strip until the board covers the whole screen, when the phone
    shows the board too. Returns a full-screen look with the bars."""
    game.press('F11')
    deadline = time.time() + 15
    look = game.look()
    while (look.width, look.height) != SCREEN and time.time() < deadline:
        look = game.look()
    check((look.width, look.height) == SCREEN, f'the main window is {look.width} x {look.height} after F11')
    check(not hall.mapped(), 'the hall window stays on show in full screen')
    game.save('game-3-full-screen-bars')
    phone.shot('phone-5-wrong')
    looks = [look]
    while not looks[-1].board() and time.time() < deadline:
        looks.append(game.look())
    board = looks[-1]
    check(board.board(), f'no board over the full screen within 15 s: {board.share(BLACK):.0%} black, '
          f'{board.count(OTHER_BAR)} grey and {board.count(RIGHT_BAR)} green bar pixels')
    game.save('game-4-board')
    # The first grab may catch the window at its new size but not yet repainted.
    shown = looks[:-1] if looks[0].bars() else looks[1:-1]
    check(shown and all(look.bars() for look in shown),
          f'the strip lost the bars before the board: {[look.bars() for look in shown]}')

    phone.wait_status(NEXT_GAME, timeout=10)
    phone.shot('phone-6-board')
    typist.wait_status(NEXT_GAME, timeout=10)
    typist.shot('typist-4-board')
    statuses = changes(phone.looks())
    wrong, next_game = the_look(statuses, WRONG, 'Вопрос 2'), statuses[-1]
    held = after(next_game, wrong)
    check(held >= 4, f'«{WRONG}» stayed {held:.2f} s on the phone before the board')
    # The big screen's board came between the last two looks, each a fraction of a second.
    came = (after(looks[-2], next_game), after(board, next_game))
    check(came[0] <= SLACK and came[1] >= -SLACK,
          f'the board came on the big screen between {came[0]:+.2f} s and {came[1]:+.2f} s from the phone\'s')
    print(f'the deciding question: F11 took effect {looks[0].at - b_acted:.2f} s after B, '
          f'«{WRONG}» held {held:.2f} s on the phone, the bars showed in {len(shown)} looks over '
          f'{shown[-1].at - shown[0].at:.2f} s; the board came on the big screen between {came[0]:+.2f} s '
          f'and {came[1]:+.2f} s from the phone\'s')
    return shown[0]


def board_and_back(game, address, bars):
    """The board covered the whole full screen, scene and strip, which is far from black;
    Space brings both back, the strip's QR code readable again."""
    check(bars.region(*SCENE).share(BLACK) < BOARD_BLACK, 'the scene alone is as black as the board')
    game.press('space')
    back = game.wait_for(lambda look: not look.board(), 'the scene back after Space')
    path = game.save('game-5-after-space')
    check(back.region(*SCENE).share(BLACK) < BOARD_BLACK, 'the scene is not back after Space')
    read = subprocess.run(['zbarimg', '--raw', '-q', path], capture_output=True, text=True).stdout.strip()
    check(read == address, f'the strip\'s QR code after Space reads {read!r}')


def check_page(phone, expected, verdicts, place):
    """The statuses the page went through, the choices that came back from the game with
    the closing and the verdict, the board and the phone's place on it."""
    shown = changes(phone.looks())
    statuses = [look['status'] for look in shown]
    check(statuses == expected, f"the page's statuses: {statuses}")
    for number, chosen, verdict, wrong in verdicts:
        closed = the_look(shown, CLOSED, number)['chosen']
        check(closed == chosen, f'{number} closed with the choice {closed}, not {chosen}')
        look = the_look(shown, verdict, number)
        seen = (look['right'], look['correct'], look['chosen'], look['wrong'])
        check(seen == ('Правильный ответ: A', [1], chosen, wrong), f'{verdict} on {number}: {seen}')
    board = [['1', TYPIST, '1', '1'], ['2', NAME, '0', '0']]
    check(phone.board() == board, f'the board: {phone.board()}')
    check(phone.text('#your-place') == place, phone.text('#your-place'))


def back_after_reload(phone, name, way):
    """Reloaded, the page goes back in with the place it remembers, the form never shown."""
    phone.reload()
    joined = lambda: phone.visible('#player') and phone.text('#player') == name
    phone.wait_until(lambda: joined() and phone.view() in ('wait', 'board'),
                     lambda: f'back in as {name!r}: saw {phone.view()}, {phone.status()!r}')
    saved = phone.saved()
    check(sorted(saved) == sorted([way, 'name', 'token']), f'the page remembers {saved} after a reload')


def scenario(phone, typist, address, code, game, rules, hall):
    join(phone, address, hall)
    join_by_code(typist, address, code, hall)
    hall.save('hall-1-before-start')
    no_answer_d = game.look().slots()['D']
    rules.press('Return')
    question_1(phone, typist, game, hall, no_answer_d)
    b_acted = question_2(phone, typist, game)
    bars = full_screen_to_board(phone, typist, game, hall, b_acted)
    board_and_back(game, address, bars)

    check_page(phone, STATUSES, (('Вопрос 1', [], NO_VOTE, []), ('Вопрос 2', [3], WRONG, [3])),
               'Ваше место: 2 · очков: 0, за эту игру: 0')
    check_page(typist, TYPIST_STATUSES, (('Вопрос 1', [], NO_VOTE, []), ('Вопрос 2', [1], RIGHT, [])),
               'Ваше место: 1 · очков: 1, за эту игру: 1')
    back_after_reload(phone, NAME, 'key')
    back_after_reload(typist, TYPIST, 'code')


def check_console(phone, address):
    """No error or CSP report; the missing icon only while the game answers 404 for it."""
    allowed = ()
    try:
        urllib.request.urlopen(urllib.parse.urljoin(address, '/favicon.ico'), timeout=5).close()
    except urllib.error.HTTPError as error:
        if error.code == 404:
            allowed = NO_FAVICON
    problems = phone.console_problems(allowed)
    check(not problems, f'console: {problems}')
    print(f'console: {len(phone.console())} entries, allowed: {allowed or "none"}')


def main():
    address, code, main_window, rules_window, hall_window, shots = sys.argv[1:]
    game, rules, hall = (Window(id_, shots) for id_ in (main_window, rules_window, hall_window))
    phones = []
    try:
        phones = [Phone(shots), Phone(shots)]
        scenario(*phones, address, code, game, rules, hall)
        for phone in phones:
            check_console(phone, address)
    finally:
        for number, phone in enumerate(phones, 1):
            for entry in phone.console():
                print(f'  console {number}:', entry['level'], entry['message'][:200])
            phone.quit()


main()
