"""The hall end to end: one phone in headless chromium beside the real game.
Arguments: the address the QR code gave, the game's main, rules and hall
windows, and the folder for screenshots. hall-set.csv's right answer is
always A: the contestant answers question 1 right and question 2 wrong."""
import os
import re
import subprocess
import sys
import time
import urllib.error
import urllib.parse
import urllib.request
from dataclasses import dataclass

from hall_phone import NO_FAVICON, Phone

WAIT = 'Ждём следующий вопрос…'
CHOOSE = 'Выберите ответ'
CLOSED = 'Голосование закрыто'
NEXT_GAME = 'Ждём следующую игру…'
# What the page's status line goes through, from the join form to the board.
STATUSES = ['Введите имя, чтобы играть вместе с залом', 'Подключаемся…', WAIT,
            CHOOSE, 'Ваш ответ: A', CLOSED, 'Верно!',
            CHOOSE, 'Ваш ответ: C', CLOSED, 'Неверно', NEXT_GAME]
QUESTIONS = [('Сколько битов в байте?', ['8', '2', '10', '16']),
             ('Чем вводят текст?', ['Клавиатурой', 'Монитором', 'Колонками', 'Принтером'])]
# A question comes 1.5 s after Start or after the last verdict, and its answers some seconds after.
QUESTION_WITHIN = 30
# Answer D's slot in the main window (x, y, width, height): empty until D is shown.
SLOT_D = (428, 518, 300, 32)
# The hall window's bar colours: a full bar fills some 5000 pixels, a letter a few dozen.
RIGHT_BAR = bytes((40, 180, 70))
OTHER_BAR = bytes((150, 150, 150))
BAR_PIXELS = 1000


def check(cond, what):
    if not cond:
        raise AssertionError(what)


@dataclass(frozen=True)
class Look:
    """A window's pixels, as ImageMagick's import gives them."""
    width: int
    height: int
    pixels: bytes

    def crop(self, x, y, width, height):
        starts = ((y + dy) * self.width + x for dy in range(height))
        return b''.join(self.pixels[3 * start:3 * (start + width)] for start in starts)

    def count(self, colour):
        return sum(1 for i in range(0, len(self.pixels), 3) if self.pixels[i:i + 3] == colour)


class Window:
    """One of the game's windows on the X display."""

    def __init__(self, id_, shots):
        self.id, self.shots = id_, shots

    def look(self):
        grab = ['import', '-window', self.id, '-depth', '8', 'ppm:-']
        ppm = subprocess.run(grab, check=True, capture_output=True).stdout
        header = re.match(rb'P6\s+(\d+)\s+(\d+)\s+255\s', ppm)
        return Look(int(header[1]), int(header[2]), ppm[header.end():])

    def save(self, name):
        path = os.path.join(self.shots, f'{name}.png')
        subprocess.run(['import', '-window', self.id, path], check=True)
        return path

    def wait_for(self, condition, what, timeout=10):
        """The first look that meets the condition and holds for one more look (none
        caught halfway through a repaint); the hall window redraws four times a second."""
        deadline = time.monotonic() + timeout
        look = self.look()
        while time.monotonic() < deadline:
            again = self.look()
            if again == look and condition(look):
                return look
            look = again
            time.sleep(0.1)
        raise AssertionError(f'{what}: not within {timeout} s')

    def press(self, key):
        subprocess.run(['xdotool', 'windowfocus', '--sync', self.id, 'key', key], check=True)


def changes(looks):
    """The page's looks, one for each change of its status line."""
    return [look for i, look in enumerate(looks) if i == 0 or look['status'] != looks[i - 1]['status']]


def the_look(shown, status, number):
    found = [look for look in shown if look['status'] == status and look['number'] == number]
    check(len(found) == 1, f'{status!r} on {number!r}: shown {len(found)} times')
    return found[0]


def check_question(phone, number):
    phone.wait_status(CHOOSE, QUESTION_WITHIN)
    text, answers = QUESTIONS[number - 1]
    seen = (phone.text('#question-number'), phone.text('#question-text'), phone.answer_texts())
    check(seen == (f'Вопрос {number}', text, answers), f'question {number} on the phone: {seen}')


def join(phone, address, hall):
    """Joins, and returns the hall window's look with the phone counted."""
    before = hall.look()
    phone.open(address)
    phone.wait_until(lambda: phone.view() == 'join', lambda: f'the join form, saw {phone.view()}')
    check(not phone.visible('#code-field'), 'the page asks for the room code the address carries')
    phone.join('Зритель')
    phone.wait_status(WAIT)
    check(phone.text('#wait-name') == 'Зритель', f"joined as {phone.text('#wait-name')!r}")
    phone.shot('phone-1-wait')
    return hall.wait_for(lambda look: look != before, 'the hall window counting the phone')


def vote(phone, hall, answer, letter, opened):
    """Votes, and returns the hall window's look once it counts the vote: only then
    may the contestant answer, or the vote might come after voting closed."""
    phone.vote(answer)
    phone.wait_status(f'Ваш ответ: {letter}')
    return hall.wait_for(lambda look: look != opened, f'the hall window counting the vote for {letter}')


def scenario(phone, address, game, rules, hall):
    joined = join(phone, address, hall)
    hall.save('hall-1-before-start')
    no_answer_d = game.look().crop(*SLOT_D)
    rules.press('Return')

    check_question(phone, 1)
    check(game.look().crop(*SLOT_D) != no_answer_d, 'the phone had question 1 before answer D was shown')
    game.save('game-question-1')
    phone.shot('phone-2-question-1')
    opened = hall.wait_for(lambda look: look != joined, 'the hall window opening the vote')
    vote(phone, hall, 1, 'A', opened)
    game.press('a')
    phone.wait_status('Верно!', timeout=10)
    phone.shot('phone-3-right')
    hall.wait_for(lambda look: look.count(RIGHT_BAR) >= BAR_PIXELS, 'a full green bar for the right A')
    bars = hall.save('hall-2-bars')

    check_question(phone, 2)
    phone.shot('phone-4-question-2')
    hall.wait_for(lambda look: look == opened, 'the hall window opening the vote on question 2 with no votes')
    voted = vote(phone, hall, 3, 'C', opened)
    game.press('b')
    phone.wait_status(NEXT_GAME, timeout=10)
    phone.shot('phone-5-board')

    shown = changes(phone.looks())
    statuses = [look['status'] for look in shown]
    check(statuses == STATUSES, f"the page's statuses: {statuses}")
    # The choices come back from the game with the closing and the verdict.
    verdicts = (('Вопрос 1', [1], 'Верно!', []), ('Вопрос 2', [3], 'Неверно', [3]))
    for number, chosen, verdict, wrong in verdicts:
        closed = the_look(shown, CLOSED, number)['chosen']
        check(closed == chosen, f'{number} closed with the choice {closed}, not {chosen}')
        look = the_look(shown, verdict, number)
        seen = (look['right'], look['correct'], look['chosen'], look['wrong'])
        check(seen == ('Правильный ответ: A', [1], chosen, wrong), f'{verdict} on {number}: {seen}')
    check(phone.board() == [['1', 'Зритель', '1', '1']], f'the board: {phone.board()}')
    check(phone.text('#your-place') == 'Ваше место: 1 · очков: 1, за эту игру: 1', phone.text('#your-place'))

    # The board replaces the vote: no bars, and neither the look before Start nor one of a vote.
    hall.wait_for(lambda look: look not in (joined, opened, voted) and look.count(RIGHT_BAR) < BAR_PIXELS
                  and look.count(OTHER_BAR) < BAR_PIXELS, 'the board in the hall window')
    board = hall.save('hall-3-board')
    print(f'hall window: before Start {hall.shots}/hall-1-before-start.png, bars {bars}, board {board}')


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
    address, main_window, rules_window, hall_window, shots = sys.argv[1:]
    game, rules, hall = (Window(id_, shots) for id_ in (main_window, rules_window, hall_window))
    phone = Phone(shots)
    try:
        scenario(phone, address, game, rules, hall)
        check_console(phone, address)
    finally:
        for entry in phone.console():
            print('  console:', entry['level'], entry['message'][:200])
        phone.quit()


main()
