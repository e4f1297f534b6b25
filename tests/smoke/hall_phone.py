"""One phone in the hall, driven through Debian's headless chromium. The
end-to-end test talks to the page only through these methods, so a change of
markup touches one file."""
import os

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

PHONE = {'width': 360, 'height': 640, 'deviceScaleFactor': 1, 'mobile': True}
# The page names no icon, so the browser asks for /favicon.ico, which the game does not serve.
NO_FAVICON = ('/favicon.ico - Failed to load resource',)

# Notes what the page shows each time its status line or its countdown
# changes, with the page's clock (Date.now(): the same wall clock as the
# test's time.time()). Polling would see a change late, or miss one that
# lasts an instant; an observer runs after each message from the game, which
# is a task of its own, and time-stamps the change as it happens.
RECORD_STATUS = """
const $ = (id) => document.getElementById(id);
const marked = (kind) => [...document.querySelectorAll('.answer')]
  .filter((button) => button.classList.contains(kind)).map((button) => Number(button.dataset.answer));
const look = () => ({status: $('status').textContent, number: $('question-number').textContent,
  countdown: $('countdown').hidden ? '' : $('countdown').textContent,
  right: $('right-answer').textContent, chosen: marked('chosen'), wrong: marked('wrong'),
  correct: marked('right'), at: Date.now()});
window.statusLooks = [look()];
const note = () => {
  const now = look(), last = window.statusLooks[window.statusLooks.length - 1];
  if (now.status !== last.status || now.countdown !== last.countdown) window.statusLooks.push(now);
};
const watched = {childList: true, characterData: true, subtree: true, attributes: true};
const observer = new MutationObserver(note);
observer.observe($('status'), watched);
observer.observe($('countdown'), watched);
"""


class Phone:
    def __init__(self, shots_dir, screen=PHONE):
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for flag in ('--headless=new', '--no-sandbox', '--disable-background-networking', '--disable-gpu',
                     f"--window-size={screen['width']},{screen['height']}"):
            options.add_argument(flag)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', screen)
        self.shots_dir, self.log = shots_dir, []

    # Navigation and joining
    def open(self, address):
        self.driver.get(address)
        self.driver.execute_script(RECORD_STATUS)

    def join(self, name, code=None):
        """Sends the join form: the name, and the room code as typed when the page asks for it."""
        if code is not None:
            self.fill('#code', code)
        self.fill('#name', name)
        self.el('#join').click()

    def fill(self, css, text):
        field = self.el(css)
        field.clear()
        field.send_keys(text)

    def reload(self):
        self.driver.refresh()

    def saved(self):
        """The place the page remembers in the room, as stored."""
        return self.driver.execute_script("return JSON.parse(localStorage.getItem('brannovik.hall'))")

    # Reading the page
    def el(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def text(self, css):
        return self.el(css).text

    def visible(self, css):
        found = self.driver.find_elements(By.CSS_SELECTOR, css)
        return bool(found) and found[0].is_displayed()

    def view(self):
        """The one view on show: join, wait, question, board or full."""
        for view in ('join', 'wait', 'question', 'board', 'full'):
            if self.visible(f'#{view}-view'):
                return view
        return None

    def status(self):
        return self.text('#status')

    def looks(self):
        """What the page showed at each change of its status line or countdown, oldest first:
        status, question number, countdown (empty when hidden), right-answer line, the answers
        marked chosen, wrong and correct, and when (ms of the wall clock)."""
        return self.driver.execute_script('return window.statusLooks')

    def wait_until(self, check, what, timeout=5):
        """Polls until the check holds; on a timeout `what()` tells what was awaited and seen."""
        try:
            WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(lambda _: check())
        except TimeoutException:
            raise AssertionError(f'{what()}: not within {timeout} s') from None

    def wait_status(self, text, timeout=5):
        seen = lambda: f'status {text!r}, saw {self.status()!r}'
        self.wait_until(lambda: self.status() == text, seen, timeout)

    def answer(self, k):
        return self.el(f'.answer[data-answer="{k}"]')

    def answer_texts(self):
        """The texts of the answer buttons, as many as the question has."""
        return [button.find_element(By.CSS_SELECTOR, '.text').text
                for button in self.driver.find_elements(By.CSS_SELECTOR, '.answer')]

    def vote(self, k):
        self.answer(k).click()

    def board(self):
        return [[td.text for td in tr.find_elements(By.TAG_NAME, 'td')]
                for tr in self.driver.find_elements(By.CSS_SELECTOR, '#board-rows tr')]

    # Evidence
    def shot(self, name):
        self.driver.save_screenshot(os.path.join(self.shots_dir, f'{name}.png'))

    def console(self):
        self.log += self.driver.get_log('browser')
        return self.log

    def console_problems(self, allowed=()):
        return [e for e in self.console()
                if (e['level'] in ('SEVERE', 'WARNING') or 'Content Security Policy' in e['message'])
                and not any(a in e['message'] for a in allowed)]

    def quit(self):
        self.driver.quit()
