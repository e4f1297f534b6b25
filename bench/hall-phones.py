#!/usr/bin/python3
"""Phones for the hall's load benchmark (tools/hall-load).

  hall-phones.py run URL [--trace TRACE] [--phones N] [--processes P] [--hold S] --log FILE
      N phones (200), shared among P processes (2), join the room of the
      page address URL on its live channel with the six-digit room code,
      which the hall's TRACE says ("hall room CODE"), or else URL's ?room=CODE
      (or, with neither, the QR code's ?key=), and play along as the page does:
      a ping every 20 s and, on each question, a vote 10-150 ms after it
      came, a fifth of them changed once 10-150 ms later. "joined N" on
      standard output once all have joined. They stay until the hall closes
      them, or S seconds after all joined, then write what they received and
      sent to FILE, stamped on CLOCK_REALTIME, the clock of the hall's trace.
      A question counts as arrived when its bytes came in to the process,
      before the process has read it and the messages of the phones before it.
      To a hall on a loopback address, each phone comes from an address of
      its own, 127.0.0.2 to 127.0.0.254, as a room's phones do from theirs: no
      limit the hall sets per address bites.

  hall-phones.py figures LOG TRACE
      From the phones' LOG and the hall's TRACE (its standard error with
      BRANNOVIK_HALL_TRACE set): the delay from the game posting a question to
      its arrival on each phone (and its reading here), and from a vote sent
      to the hall's count of votes reaching it, as "name value" lines.
"""

import argparse
import asyncio
import ipaddress
import json
import math
import multiprocessing
import queue
import random
import re
import sys
import time
import urllib.parse

import websockets

PING_EVERY_S = 20
VOTE_AFTER_MS = (10, 150)
CHANGED_VOTES = 0.2
# The phones open their channels one after another over this long, as a room
# scanning the code would, well before the probe presses Start.
JOIN_SPREAD_S = 2.0
JOIN_WITHIN_S = 20.0
# How long the trace may take to say the room code.
CODE_WITHIN_S = 10.0
# The phones' own addresses on the loopback network, one a phone, over again past the last.
SOURCES = [f"127.0.0.{host}" for host in range(2, 255)]


class Channel(websockets.WebSocketClientProtocol):
    """A phone's channel that notes when bytes came in for a message not yet read."""

    unread_since = None

    def data_received(self, data):
        if self.unread_since is None:
            self.unread_since = time.time_ns()
        super().data_received(data)

    def arrival(self):
        """When the message just read came in; the instant is forgotten."""
        arrived, self.unread_since = self.unread_since, None
        return arrived or time.time_ns()


class Room:
    def __init__(self, phones):
        self.phones = phones
        self.joined = 0
        self.all_joined = asyncio.Event()
        self.refusals = []
        # (what, round, phone, ns...): "arrived" a question (when it came in,
        # when it was read), "vote" the first vote of a round, "change" a changed one.
        self.records = []

    def note(self, what, round_, phone):
        self.records.append((what, round_, phone, time.time_ns()))


async def ping(ws):
    while True:
        await asyncio.sleep(PING_EVERY_S)
        await ws.send(json.dumps({"v": 1, "type": "ping"}))


async def vote(ws, room, phone, round_, rng):
    await asyncio.sleep(rng.uniform(*VOTE_AFTER_MS) / 1000)
    answer = rng.randint(1, 4)
    room.note("vote", round_, phone)
    await ws.send(json.dumps({"v": 1, "type": "vote", "round": round_, "answer": answer}))
    if rng.random() < CHANGED_VOTES:
        await asyncio.sleep(rng.uniform(*VOTE_AFTER_MS) / 1000)
        answer = rng.choice([other for other in range(1, 5) if other != answer])
        room.note("change", round_, phone)
        await ws.send(json.dumps({"v": 1, "type": "vote", "round": round_, "answer": answer}))


async def phone(index, phones, uri, way, source, room, rng):
    """Phone `index` of `phones`, joining `way` ({"code": ...} or {"key": ...}) from address
    `source` (None: where the system chooses)."""
    await asyncio.sleep(index * JOIN_SPREAD_S / phones)
    bound = {"local_addr": (source, 0)} if source else {}
    # As a browser: no pings of the WebSocket's own, the page sends its own.
    async with websockets.connect(
        uri, create_protocol=Channel, ping_interval=None, close_timeout=1, max_size=64 * 1024, **bound
    ) as ws:
        join = {"v": 1, "type": "join", **way, "name": f"Телефон {index + 1}"}
        await ws.send(json.dumps(join))
        tasks = {asyncio.create_task(ping(ws))}
        try:
            async for text in ws:
                read = time.time_ns()
                arrived = ws.arrival()
                message = json.loads(text)
                kind = message.get("type")
                if kind == "question":
                    room.records.append(("arrived", message["round"], index, arrived, read))
                    if message.get("choice") == 0:
                        tasks.add(asyncio.create_task(vote(ws, room, index, message["round"], rng)))
                elif kind == "joined":
                    room.joined += 1
                    if room.joined == room.phones:
                        room.all_joined.set()
                elif kind in ("refused", "full"):
                    room.refusals.append(f"phone {index + 1}: {text}")
                    room.all_joined.set()
                    return
        except websockets.ConnectionClosed:
            pass
        finally:
            for task in tasks:
                task.cancel()
            await asyncio.gather(*tasks, return_exceptions=True)


def source_of(index, host):
    """Phone `index`'s own address: one of SOURCES to a hall on a loopback address, else none."""
    try:
        address = ipaddress.ip_address(host)
    except ValueError:
        return None
    return SOURCES[index % len(SOURCES)] if address.version == 4 and address.is_loopback else None


async def play(part, args, way, joined, results):
    """Every `args.processes`-th phone from `part`, in this process."""
    address = urllib.parse.urlsplit(args.url)
    uri = f"ws://{address.netloc}/ws"
    indices = range(part, args.phones, args.processes)
    room = Room(len(indices))
    rng = random.Random(None if args.seed is None else args.seed + part)
    phones = [
        asyncio.create_task(phone(i, args.phones, uri, way, source_of(i, address.hostname), room, rng))
        for i in indices
    ]
    try:
        await asyncio.wait_for(room.all_joined.wait(), JOIN_WITHIN_S)
    except asyncio.TimeoutError:
        pass
    failures = room.refusals + [str(task.exception()) for task in phones if task.done() and task.exception()]
    joined.put((room.joined, failures[:3]))
    if room.joined == room.phones:
        if args.hold is None:
            await asyncio.wait(phones)
        else:
            await asyncio.sleep(args.hold)
    for task in phones:
        task.cancel()
    await asyncio.gather(*phones, return_exceptions=True)
    results.put(room.records)


def play_part(part, args, way, joined, results):
    asyncio.run(play(part, args, way, joined, results))


def code_in_trace(path):
    """The room code the hall's trace says, waiting for it a while."""
    deadline = time.monotonic() + CODE_WITHIN_S
    while True:
        try:
            with open(path) as trace:
                for line in trace:
                    found = re.fullmatch(r"hall room (\d{6})\n?", line)
                    if found:
                        return found[1]
        except FileNotFoundError:
            pass
        if time.monotonic() > deadline:
            sys.exit(f"{path} says no room code")
        time.sleep(0.05)


def way_in(args):
    """How the phones join: {"code": ...} from the trace or the address, else {"key": ...}."""
    if args.trace:
        return {"code": code_in_trace(args.trace)}
    query = urllib.parse.parse_qs(urllib.parse.urlsplit(args.url).query)
    if "room" in query:
        return {"code": query["room"][0]}
    if "key" in query:
        return {"key": query["key"][0]}
    sys.exit(f"{args.url} has neither ?room= nor ?key=, and no --trace gives the code")


def run(args):
    way = way_in(args)
    # Processes of their own, one a core, so that reading 200 phones' messages
    # one after another in a single process does not delay the last phones.
    joined, results = multiprocessing.Queue(), multiprocessing.Queue()
    workers = [
        multiprocessing.Process(target=play_part, args=(part, args, way, joined, results), daemon=True)
        for part in range(args.processes)
    ]
    for worker in workers:
        worker.start()
    try:
        reports = [joined.get(timeout=JOIN_WITHIN_S + 5) for _ in workers]
    except queue.Empty:
        sys.exit("the phones did not say whether they joined")
    count = sum(phones for phones, _ in reports)
    if count < args.phones:
        reasons = "; ".join(reason for _, failed in reports for reason in failed)
        sys.exit(f"{count} of {args.phones} phones joined; {reasons}")
    print(f"joined {count}", flush=True)
    records = [record for _ in workers for record in results.get()]
    for worker in workers:
        worker.join()
    with open(args.log, "w") as log:
        for record in records:
            log.write(" ".join(str(field) for field in record) + "\n")


def nanoseconds(seconds):
    whole, fraction = seconds.split(".")
    return int(whole) * 1_000_000_000 + int(fraction)


def percentile(values, p):
    """Nearest rank of sorted values, as the probe's summary takes it."""
    rank = math.ceil(p / 100 * len(values))
    return values[min(max(rank, 1), len(values)) - 1]


def worst_gap(later, earlier):
    """The largest of later[i] - earlier[i], in ms."""
    return max(a - b for a, b in zip(later, earlier)) / 1e6


def figures(args):
    posted, taken, sent, busy = [], [], [], []  # per round, the hall's rounds counted from 1
    counted = {}  # round: the instants the count of votes reached 1, 2, ...
    with open(args.trace) as trace:
        for line in trace:
            words = line.split()
            if words[:2] == ["hall", "shown"]:
                posted.append(nanoseconds(words[3]))
                taken.append(nanoseconds(words[4]))
                sent.append(nanoseconds(words[5]))
                busy.append(float(words[6]))
            elif words[:2] == ["hall", "counted"] and posted and int(words[2]) > 0:
                reached = counted.setdefault(len(posted), [])
                if int(words[2]) == len(reached) + 1:
                    reached.append(nanoseconds(words[3]))
    arrivals, reads, votes = [], [], {}
    with open(args.log) as log:
        for line in log:
            what, round_, _, ns, *read = line.split()
            round_, ns = int(round_), int(ns)
            if what == "arrived":
                arrivals.append((ns - posted[round_ - 1]) / 1e6)
                reads.append((int(read[0]) - posted[round_ - 1]) / 1e6)
            elif what == "vote":
                votes.setdefault(round_, []).append(ns)
    # The count says how many phones have voted, not which: the k-th vote
    # sent is taken as the one that brought the count to k.
    counting, uncounted = [], 0
    for round_, sends in votes.items():
        sends.sort()
        reached = counted.get(round_, [])
        counting += [(at - sends[k]) / 1e6 for k, at in enumerate(reached[: len(sends)])]
        uncounted += max(len(sends) - len(reached), 0)
    arrivals.sort()
    reads.sort()
    counting.sort()
    rows = [
        ("questions", len(posted)),
        ("question_arrivals", len(arrivals)),
        ("question_p50_ms", percentile(arrivals, 50)),
        ("question_p99_ms", percentile(arrivals, 99)),
        ("question_worst_ms", arrivals[-1]),
        ("question_read_p50_ms", percentile(reads, 50)),
        ("question_read_p99_ms", percentile(reads, 99)),
        ("hall_take_max_ms", worst_gap(taken, posted)),
        ("hall_sent_max_ms", worst_gap(sent, posted)),
        ("hall_sending_cpu_max_ms", max(busy)),
        ("votes", sum(len(sends) for sends in votes.values())),
        ("votes_uncounted", uncounted),
        ("vote_p50_ms", percentile(counting, 50)),
        ("vote_p99_ms", percentile(counting, 99)),
        ("vote_worst_ms", counting[-1]),
    ]
    for name, value in rows:
        print(f"{name} {value:.3f}" if isinstance(value, float) else f"{name} {value}")


def main():
    parser = argparse.ArgumentParser(description="Phones for the hall's load benchmark.")
    commands = parser.add_subparsers(dest="command", required=True)
    running = commands.add_parser("run", help="join the room and play along")
    running.add_argument("url", help="the page's address; without --trace, with ?room=CODE")
    running.add_argument("--trace", help="the hall's trace, which says the room code")
    running.add_argument("--phones", type=int, default=200)
    running.add_argument("--processes", type=int, default=2)
    running.add_argument("--hold", type=float, help="seconds to stay after all joined")
    running.add_argument("--log", required=True)
    running.add_argument("--seed", type=int)
    counting = commands.add_parser("figures", help="delays from a run's log and the hall's trace")
    counting.add_argument("log")
    counting.add_argument("trace")
    args = parser.parse_args()
    if args.command == "run":
        run(args)
    else:
        figures(args)


if __name__ == "__main__":
    main()
