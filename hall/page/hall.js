// The phone's page of the hall: joins the room over a WebSocket, shows what the
// big screen asks and sends this phone's vote. Every text from the network goes
// on the page through textContent only.
'use strict';

const LETTERS = ['A', 'B', 'C', 'D'];
const STORE_KEY = 'brannovik.hall';
const PING_EVERY_MS = 20000;
// How often the countdown is looked at; it shows whole seconds.
const COUNTDOWN_EVERY_MS = 250;
const RETRY_DELAYS_MS = [1000, 2000, 4000, 8000, 10000];
const VIEWS = ['join-view', 'wait-view', 'question-view', 'board-view', 'full-view'];

const $ = (id) => document.getElementById(id);
const str = (value) => (typeof value === 'string' ? value : '');
const int = (value) => (Number.isInteger(value) ? value : 0);
const answerIndex = (value) => (Number.isInteger(value) && value >= 1 && value <= 4 ? value : 0);
const isRoomCode = (text) => /^\d{4}$/.test(text);
const isOpen = () => socket?.readyState === WebSocket.OPEN;
const answerButtons = Array.from(document.querySelectorAll('.answer'));

let socket = null;
let pingTimer = 0, retryTimer = 0, retries = 0;
let joined = false; // the room took this phone on the open socket
let halted = false; // the room said it is full: wait for the user before trying again
let joinRequest = null; // {code, name, token?}: sent whenever a socket opens
let question = null; // {round, number, text, answers, choice, phase: open|closed|verdict, right, endsAt}
let countdownTimer = 0;

// The remembered place in the room survives reloads, not other runs. Storage
// may be blocked or spoilt: then the page simply asks for the name again.
function loadSaved() {
  try {
    const { code, name, token } = JSON.parse(localStorage.getItem(STORE_KEY)) || {};
    if (isRoomCode(code) && str(name) && str(token)) return { code, name, token };
  } catch {}
  return null;
}

function save(entry) {
  try {
    if (entry) localStorage.setItem(STORE_KEY, JSON.stringify(entry));
    else localStorage.removeItem(STORE_KEY);
  } catch {}
}

function roomFromAddress() {
  const room = new URLSearchParams(location.search).get('room');
  return isRoomCode(room) ? room : '';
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

function showJoinForm(code, name, error) {
  $('code-field').hidden = Boolean(code) && !error;
  $('code').value = code;
  $('name').value = name;
  setText('join-error', error);
  $('join').disabled = false;
  showView('join-view', 'Введите имя, чтобы играть вместе с залом');
  ($('code-field').hidden || code ? $('name') : $('code')).focus();
}

function onJoinSubmit(event) {
  event.preventDefault();
  const code = $('code').value.trim();
  const name = $('name').value.trim();
  let error = '';
  if (!isRoomCode(code)) error = 'Код зала — четыре цифры, он на большом экране.';
  else if ([...name].length < 1 || [...name].length > 20) error = 'Имя — от 1 до 20 знаков.';
  setText('join-error', error);
  if (error) return;
  $('join').disabled = true;
  setStatus('Подключаемся…');
  joinRequest = { code, name };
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
  const entry = { code: joinRequest.code, name: str(message.name) || joinRequest.name, token };
  joinRequest = entry;
  joined = true;
  retries = 0;
  save(entry);
  setPlayer(entry.name);
  setText('notice', '');
  if (roomFromAddress() !== entry.code) history.replaceState(null, '', `?room=${entry.code}`);
  if (!$('question-view').hidden) renderQuestion();
  else if ($('board-view').hidden) onWait();
}

function onWait() {
  question = null;
  renderCountdown();
  showView('wait-view', 'Ждём следующий вопрос…');
}

function onRefused(message) {
  const { code = roomFromAddress(), name = '' } = joinRequest || {};
  joinRequest = null;
  joined = false;
  save(null);
  setPlayer('');
  setText('notice', '');
  showJoinForm(code, name, `Не получилось войти: ${str(message.reason) || 'попробуйте ещё раз'}.`);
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
function onQuestion(message) {
  const answers = Array.isArray(message.answers) ? message.answers : [];
  const left = Number.isFinite(message.left) && message.left > 0 ? Math.min(message.left, 600000) : 0;
  question = { round: int(message.round), number: int(message.number), text: str(message.text),
    answers: LETTERS.map((_, i) => str(answers[i])), choice: answerIndex(message.choice), phase: 'open', right: 0,
    endsAt: left ? performance.now() + left : 0 };
  renderQuestion();
}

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
  question.choice = answerIndex(message.choice);
  question.right = phase === 'verdict' ? answerIndex(message.right) : 0;
  renderQuestion();
}

// The status line and its colour for the question on show.
function questionStatus({ phase, choice, right }) {
  if (phase === 'closed') return ['Голосование закрыто'];
  if (phase === 'verdict' && !choice) return ['Вы не голосовали'];
  if (phase === 'verdict') return choice === right ? ['Верно!', 'good'] : ['Неверно', 'bad'];
  return [choice ? `Ваш ответ: ${LETTERS[choice - 1]}` : 'Выберите ответ'];
}

function renderQuestion() {
  const q = question;
  setText('question-number', q.number ? `Вопрос ${q.number}` : '');
  $('question-text').textContent = q.text;
  $('answers').hidden = q.answers.length === 0;
  answerButtons.forEach((button, i) => {
    const k = i + 1;
    button.querySelector('.text').textContent = q.answers[i] || '';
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
  if (!question || question.phase !== 'open' || !joined) return;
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
  answerButtons.forEach((button) => button.addEventListener('click', () => vote(Number(button.dataset.answer))));
  document.addEventListener('visibilitychange', reconnectNow);
  window.addEventListener('online', reconnectNow);
  // A token for another room's code belongs to an earlier run and is forgotten.
  const room = roomFromAddress();
  const saved = loadSaved();
  if (!saved || (room && saved.code !== room)) {
    save(null);
    showJoinForm(room, '', '');
    return;
  }
  joinRequest = saved;
  setPlayer(saved.name);
  showView('wait-view', 'Подключаемся…');
  connect();
}

start();
