// The phone's page of the hall: joins the room over a WebSocket, shows what the
// big screen asks and sends this phone's vote. Every text from the network goes
// on the page through textContent only.
'use strict';

// The letters the page has for answers: a question shows as many answers as
// its message carries, at most this many.
const LETTERS = 'ABCDEFGH';
const STORE_KEY = 'brannovik.hall';
const PING_EVERY_MS = 20000;
// How often the countdown is looked at; it shows whole seconds.
const COUNTDOWN_EVERY_MS = 250;
const RETRY_DELAYS_MS = [1000, 2000, 4000, 8000, 10000];
const VIEWS = ['join-view', 'wait-view', 'question-view', 'board-view', 'full-view'];

const $ = (id) => document.getElementById(id);
const str = (value) => (typeof value === 'string' ? value : '');
const int = (value) => (Number.isInteger(value) ? value : 0);
// An answer 1..count, or 0 for none.
const answerIndex = (value, count) => (Number.isInteger(value) && value >= 1 && value <= count ? value : 0);
// The ways in: the six digits typed from the big screen, or the QR code's key.
const isRoomCode = (text) => typeof text === 'string' && /^\d{6}$/.test(text);
const isJoinKey = (text) => typeof text === 'string' && /^[0-9a-f]{16}$/.test(text);
// A typed code as the hall takes it: «482 913» is 482913.
const typedCode = (text) => text.replace(/\s+/g, '');
const isOpen = () => socket?.readyState === WebSocket.OPEN;
const answerButtons = () => Array.from($('answers').children);

let socket = null;
let pingTimer = 0, retryTimer = 0, retries = 0;
let joined = false; // the room took this phone on the open socket
let halted = false; // the room said it is full: wait for the user before trying again
let joinRequest = null; // {code or key, name, token?}: sent whenever a socket opens
let question = null; // {round, number, text, answers, choice, phase: open|closed|verdict, right, endsAt}
let countdownTimer = 0;

// The QR code's key the address carries, or ''. A phone that has it never
// needs the code.
const addressKey = (() => {
  const key = (new URLSearchParams(location.search).get('key') || '').toLowerCase();
  return isJoinKey(key) ? key : '';
})();

// The way in a join request or a remembered place holds: {code} or {key}.
const wayIn = (entry) => (entry.key ? { key: entry.key } : { code: entry.code });

// The remembered place in the room survives reloads, not other runs: the way
// in the phone used (the code or the key), its name and its token. Storage may
// be blocked or spoilt, or hold the shape of an older page: then the page
// simply asks again.
function loadSaved() {
  try {
    const { code, key, name, token } = JSON.parse(localStorage.getItem(STORE_KEY)) || {};
    if (!str(name) || !str(token)) return null;
    if (isJoinKey(key) && code === undefined) return { key, name, token };
    if (isRoomCode(code) && key === undefined) return { code, name, token };
  } catch {}
  return null;
}

function save(entry) {
  try {
    if (entry) localStorage.setItem(STORE_KEY, JSON.stringify(entry));
    else localStorage.removeItem(STORE_KEY);
  } catch {}
}

function showView(id, status, tone = '') {
  VIEWS.forEach((view) => ($(view).hidden = view !== id));
  setStatus(status, tone);
}

function setStatus(text, tone = '') {
  $('status').textContent = text;
  $('status').className = tone ? `status ${tone}` : 'status';
}

// Shows a line of text, or hides the element when there is none.
function setText(id, text) {
  $(id).textContent = text;
  $(id).hidden = !text;
}

function setPlayer(name) {
  setText('player', name);
  $('wait-name').textContent = name;
}

// The code field only for a phone that typed the address: one that came by
// the QR code joins with its key.
function showJoinForm(name, error, code = '') {
  $('code-field').hidden = Boolean(addressKey);
  $('code').value = code;
  $('name').value = name;
  setText('join-error', error);
  $('join').disabled = false;
  showView('join-view', addressKey ? 'Введите имя, чтобы играть вместе с залом' : 'Введите код зала и имя');
  ($('code-field').hidden || (code && !error) ? $('name') : $('code')).focus();
}

function onJoinSubmit(event) {
  event.preventDefault();
  const way = addressKey ? { key: addressKey } : { code: typedCode($('code').value) };
  const name = $('name').value.trim();
  let error = '';
  if (way.code !== undefined && !isRoomCode(way.code)) error = 'Код зала — шесть цифр, он на большом экране.';
  else if ([...name].length < 1 || [...name].length > 20) error = 'Имя — от 1 до 20 знаков.';
  setText('join-error', error);
  if (error) return;
  $('join').disabled = true;
  setStatus('Подключаемся…');
  joinRequest = { ...way, name };
  if (isOpen()) sendJoin();
  else connect();
}

function send(message) {
  if (isOpen()) socket.send(JSON.stringify({ v: 1, ...message }));
}

const sendJoin = () => send({ type: 'join', ...joinRequest });

function connect() {
  clearTimeout(retryTimer);
  if (socket) return;
  const ws = new WebSocket((location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/ws');
  socket = ws;
  ws.addEventListener('open', () => {
    pingTimer = setInterval(() => send({ type: 'ping' }), PING_EVERY_MS);
    if (joinRequest) sendJoin();
  });
  ws.addEventListener('message', (event) => onMessage(event.data));
  ws.addEventListener('close', () => onClosed(ws));
}

function onClosed(ws) {
  if (socket !== ws) return;
  socket = null;
  joined = false;
  clearInterval(pingTimer);
  if (!$('question-view').hidden) renderQuestion();
  if (!joinRequest || halted) return;
  setText('notice', 'Связь потеряна, переподключаемся…');
  $('join').disabled = false;
  retryTimer = setTimeout(connect, RETRY_DELAYS_MS[Math.min(retries, RETRY_DELAYS_MS.length - 1)]);
  retries += 1;
}

// A phone back from sleep or a network back up need not wait out the backoff.
function reconnectNow() {
  if (!socket && joinRequest && !halted && !document.hidden) connect();
}

function onMessage(data) {
  let message = null;
  try {
    message = JSON.parse(data);
  } catch {}
  if (message?.v !== 1) return;
  const handler = handlers.get(message.type);
  if (handler) handler(message);
}

// A Map, so that a type such as "constructor" finds nothing.
const handlers = new Map(Object.entries({
  joined: onJoined, refused: onRefused, full: onFull, wait: onWait, question: onQuestion, board: onBoard,
  closed: (message) => updateQuestion(message, 'closed'), verdict: (message) => updateQuestion(message, 'verdict'),
}));

function onJoined(message) {
  const token = str(message.token);
  if (!joinRequest || !token) return;
  const entry = { ...wayIn(joinRequest), name: str(message.name) || joinRequest.name, token };
  joinRequest = entry;
  joined = true;
  retries = 0;
  save(entry);
  setPlayer(entry.name);
  setText('notice', '');
  if (!$('question-view').hidden) renderQuestion();
  else if ($('board-view').hidden) onWait();
}

function onWait() {
  question = null;
  renderCountdown();
  showView('wait-view', 'Ждём следующий вопрос…');
}

function onRefused(message) {
  const { code = '', name = '' } = joinRequest || {};
  joinRequest = null;
  joined = false;
  save(null);
  setPlayer('');
  setText('notice', '');
  showJoinForm(name, `Не получилось войти: ${str(message.reason) || 'попробуйте ещё раз'}.`, code);
}

function onFull() {
  halted = true;
  setText('notice', '');
  showView('full-view', 'Зал полон');
  if (socket) socket.close();
}

function onRetry() {
  halted = false;
  retries = 0;
  showView('wait-view', 'Подключаемся…');
  connect();
}

// The hall sends what is left of the vote, never an instant: this phone's
// clock need not agree with the hall's. 0 means until the contestant answers.
// The question has as many answers as its message carries.
function onQuestion(message) {
  const answers = Array.isArray(message.answers) ? message.answers.slice(0, LETTERS.length).map(str) : [];
  const left = Number.isFinite(message.left) && message.left > 0 ? Math.min(message.left, 600000) : 0;
  question = { round: int(message.round), number: int(message.number), text: str(message.text),
    answers, choice: answerIndex(message.choice, answers.length), phase: 'open', right: 0,
    endsAt: left ? performance.now() + left : 0 };
  renderQuestion();
}

// How many answers a choice may name: the question's, or, for a round this
// phone has no question of, any the page has a letter for.
const choices = (q) => q.answers.length || LETTERS.length;

// Whole seconds left, shown while the vote is open; the timer runs only then.
function renderCountdown() {
  const endsAt = question?.phase === 'open' ? question.endsAt : 0;
  const seconds = endsAt ? Math.max(0, Math.ceil((endsAt - performance.now()) / 1000)) : 0;
  setText('countdown', seconds ? `Осталось: ${seconds} с` : '');
  if (seconds && !countdownTimer) countdownTimer = setInterval(renderCountdown, COUNTDOWN_EVERY_MS);
  if (!seconds && countdownTimer) {
    clearInterval(countdownTimer);
    countdownTimer = 0;
  }
}

// Closing and the verdict name the round; a phone that joined late has no
// question text for it and shows the outcome alone.
function updateQuestion(message, phase) {
  const round = int(message.round);
  if (question?.round !== round) question = { round, number: 0, text: '', answers: [] };
  question.phase = phase;
  question.choice = answerIndex(message.choice, choices(question));
  question.right = phase === 'verdict' ? answerIndex(message.right, choices(question)) : 0;
  renderQuestion();
}

// The status line and its colour for the question on show.
function questionStatus({ phase, choice, right }) {
  if (phase === 'closed') return ['Голосование закрыто'];
  if (phase === 'verdict' && !choice) return ['Вы не голосовали'];
  if (phase === 'verdict') return choice === right ? ['Верно!', 'good'] : ['Неверно', 'bad'];
  return [choice ? `Ваш ответ: ${LETTERS[choice - 1]}` : 'Выберите ответ'];
}

// A button for answer k: its letter, and its text to come.
function answerButton(k) {
  const button = document.createElement('button');
  button.className = 'answer';
  button.type = 'button';
  button.dataset.answer = String(k);
  const letter = document.createElement('span');
  letter.className = 'letter';
  letter.textContent = LETTERS[k - 1];
  const text = document.createElement('span');
  text.className = 'text';
  button.append(letter, text);
  return button;
}

// As many buttons as the question has answers.
function showAnswerButtons(count) {
  const answers = $('answers');
  while (answers.children.length > count) answers.lastElementChild.remove();
  while (answers.children.length < count) answers.append(answerButton(answers.children.length + 1));
}

function renderQuestion() {
  const q = question;
  setText('question-number', q.number ? `Вопрос ${q.number}` : '');
  $('question-text').textContent = q.text;
  showAnswerButtons(q.answers.length);
  $('answers').hidden = q.answers.length === 0;
  answerButtons().forEach((button, i) => {
    const k = i + 1;
    button.querySelector('.text').textContent = q.answers[i];
    button.disabled = q.phase !== 'open' || !joined;
    button.setAttribute('aria-pressed', String(q.choice === k));
    button.classList.toggle('chosen', q.choice === k);
    button.classList.toggle('right', q.phase === 'verdict' && q.right === k);
    button.classList.toggle('wrong', q.phase === 'verdict' && q.choice === k && q.right !== k);
  });
  setText('right-answer', q.right ? `Правильный ответ: ${LETTERS[q.right - 1]}` : '');
  $('question-hint').hidden = q.phase !== 'open' || q.answers.length === 0;
  renderCountdown();
  showView('question-view', ...questionStatus(q));
}

function vote(k) {
  if (!question || question.phase !== 'open' || !joined || !answerIndex(k, question.answers.length)) return;
  send({ type: 'vote', round: question.round, answer: k });
  question.choice = k;
  renderQuestion();
}

function onBoard(message) {
  const top = Array.isArray(message.top) ? message.top.slice(0, 10) : [];
  const rows = top.map((line, i) => {
    const row = document.createElement('tr');
    const name = str(line?.name);
    for (const text of [i + 1, name, int(line?.points), int(line?.game)]) row.insertCell().textContent = text;
    row.classList.toggle('me', name !== '' && name === joinRequest?.name);
    return row;
  });
  $('board-rows').replaceChildren(...rows);
  const you = message.you;
  $('your-place').textContent = int(you?.place) > 0
    ? `Ваше место: ${int(you.place)} · очков: ${int(you.points)}, за эту игру: ${int(you.game)}`
    : 'Вашего имени нет в таблице.';
  question = null;
  renderCountdown();
  showView('board-view', message.final === true ? 'Игры окончены' : 'Ждём следующую игру…');
}

function start() {
  $('join-view').addEventListener('submit', onJoinSubmit);
  $('retry').addEventListener('click', onRetry);
  $('answers').addEventListener('click', (event) => {
    const button = event.target.closest('.answer');
    if (button) vote(Number(button.dataset.answer));
  });
  document.addEventListener('visibilitychange', reconnectNow);
  window.addEventListener('online', reconnectNow);
  // A place joined with another key belongs to an earlier run and is
  // forgotten. One joined with the code goes in with the address's key: the
  // hall takes a token it knows whatever the way in, and one it does not as
  // a first join.
  const saved = loadSaved();
  if (!saved || (addressKey && saved.key && saved.key !== addressKey)) {
    save(null);
    showJoinForm('', '');
    return;
  }
  joinRequest = addressKey ? { key: addressKey, name: saved.name, token: saved.token } : saved;
  setPlayer(saved.name);
  showView('wait-view', 'Подключаемся…');
  connect();
}

start();
