#!/usr/bin/env python3
"""Hostile clients against a running qorin-server, and what another client meets meanwhile.

    bench/hostile.py slow-readers HTTP_PORT         60 slow readers of gui-0.atf; fetches of another client
    bench/hostile.py downloads HTTP_PORT PORT [N]   16 loops of whole downloads, at niceness N; round trips of a game
                                                    command (a niceness above 0 stands for clients on other machines)
    bench/hostile.py flood PORT SERVER_PID          one address opens connections up to the server's limit; another logs in
    bench/hostile.py refused PORT                   how long a login with a wrong password keeps its connection
    bench/hostile.py held-bodies HTTP_PORT          40 requests that hold their bodies back; fetches of another client

The hostile clients come from 127.0.0.2 (the flood from 127.0.0.1), the other client from the other address; traffic
goes to the server on 127.0.0.1 only, and every loop is bounded in count and time. Not part of the tests: its figures
are in docs/performance.md.
"""

import multiprocessing
import os
import random
import resource
import select
import socket
import statistics
import struct
import sys
import threading
import time

SERVER = "127.0.0.1"
HOSTILE = "127.0.0.2"
OTHER = "127.0.0.1"
LARGE = "gui-0.atf"


# MessagePack, as much of it as the frames use.

def pack(value):
    if value is None:
        return b"\xc0"
    if value is True or value is False:
        return b"\xc3" if value else b"\xc2"
    if isinstance(value, int):
        if 0 <= value < 128:
            return bytes([value])
        if -32 <= value < 0:
            return struct.pack("b", value)
        return b"\xd3" + struct.pack(">q", value)
    if isinstance(value, float):
        return b"\xcb" + struct.pack(">d", value)
    if isinstance(value, str):
        data = value.encode()
        return (bytes([0xA0 | len(data)]) if len(data) < 32 else b"\xdb" + struct.pack(">I", len(data))) + data
    if isinstance(value, (list, tuple)):
        return b"\xdd" + struct.pack(">I", len(value)) + b"".join(pack(item) for item in value)
    if isinstance(value, dict):
        return b"\xdf" + struct.pack(">I", len(value)) + b"".join(pack(k) + pack(v) for k, v in value.items())
    raise TypeError(type(value))


def unpack(data, at=0):
    """The value at `at`, and where the next one begins."""
    head = data[at]
    at += 1
    fixed = {0xCC: ">B", 0xCD: ">H", 0xCE: ">I", 0xCF: ">Q", 0xD0: ">b", 0xD1: ">h", 0xD2: ">i", 0xD3: ">q",
             0xCA: ">f", 0xCB: ">d"}
    if head < 0x80:
        return head, at
    if head >= 0xE0:
        return head - 0x100, at
    if head in fixed:
        size = struct.calcsize(fixed[head])
        return struct.unpack_from(fixed[head], data, at)[0], at + size
    if head in (0xC0, 0xC2, 0xC3):
        return {0xC0: None, 0xC2: False, 0xC3: True}[head], at

    def counted(short, code):
        if short is not None:
            return short, at
        size = {0: 1, 1: 2, 2: 4}[code]
        return int.from_bytes(data[at:at + size], "big"), at + size

    if 0xA0 <= head <= 0xBF or head in (0xD9, 0xDA, 0xDB, 0xC4, 0xC5, 0xC6):
        short = head & 0x1F if head <= 0xBF else None
        length, at = counted(short, {0xD9: 0, 0xDA: 1, 0xDB: 2, 0xC4: 0, 0xC5: 1, 0xC6: 2}.get(head, 0))
        raw = data[at:at + length]
        return (raw.decode(errors="replace") if head <= 0xBF or head >= 0xD9 else raw), at + length
    if 0x90 <= head <= 0x9F or head in (0xDC, 0xDD):
        count, at = counted(head & 0x0F if head <= 0x9F else None, {0xDC: 1, 0xDD: 2}.get(head, 0))
        items = []
        for _ in range(count):
            item, at = unpack(data, at)
            items.append(item)
        return items, at
    if 0x80 <= head <= 0x8F or head in (0xDE, 0xDF):
        count, at = counted(head & 0x0F if head <= 0x8F else None, {0xDE: 1, 0xDF: 2}.get(head, 0))
        record = {}
        for _ in range(count):
            key, at = unpack(data, at)
            record[key], at = unpack(data, at)
        return record, at
    raise ValueError(f"MessagePack byte {head:#x}")


class Game:
    """A game client on the socket port."""

    def __init__(self, port, source=OTHER):
        self.socket = socket.create_connection((SERVER, port), timeout=5, source_address=(source, 0))
        self.socket.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.unread = b""

    def send(self, kind, body):
        payload = pack([kind, body])
        self.socket.sendall(struct.pack(">I", len(payload)) + payload)

    def receive(self):
        while True:
            if len(self.unread) >= 4:
                length = struct.unpack_from(">I", self.unread)[0]
                if len(self.unread) >= 4 + length:
                    frame, _ = unpack(self.unread, 4)
                    self.unread = self.unread[4 + length:]
                    return frame[0], frame[1]
            got = self.socket.recv(1 << 16)
            if not got:
                raise ConnectionError("closed by the server")
            self.unread += got

    def login(self, user=None, password=""):
        """Whether the server let it in; the reply's parameters are kept."""
        account = -1 if user is None else user
        self.send(1, {"user": str(-random.randrange(1, 2**31) if user is None else user), "password": password,
                      "zone": "qorin",
                      "params": {"id": account, "udid": f"hostile-{random.getrandbits(64):x}", "appver": 1_000_000}})
        while True:
            kind, body = self.receive()
            if kind in (10, 11):
                self.reply = body.get("params", {})
                return kind == 10

    def round_trip(self, command):
        began = time.perf_counter()
        self.send(3, {"cmd": command, "params": {}})
        while True:
            kind, body = self.receive()
            if kind == 13 and body.get("cmd") == command:
                return time.perf_counter() - began


def fetch(port, path, source=OTHER):
    """Seconds until the whole answer has come, and its status."""
    began = time.perf_counter()
    with socket.create_connection((SERVER, port), timeout=10, source_address=(source, 0)) as connection:
        connection.sendall(f"GET {path} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n".encode())
        buffer = bytearray(1 << 20)
        head = b""
        while got := connection.recv_into(buffer):
            if len(head) < 16:
                head += bytes(buffer[:got])
    status = int(head.split(b" ", 2)[1]) if head.startswith(b"HTTP/") else 0
    return time.perf_counter() - began, status


def describe(name, seconds):
    millis = sorted(1000 * s for s in seconds)
    p99 = millis[min(len(millis) - 1, int(0.99 * len(millis)))]
    print(f"{name}: {len(millis)} samples, mean {statistics.mean(millis):.2f} ms, median "
          f"{statistics.median(millis):.2f} ms, 99th percentile {p99:.2f} ms, most {millis[-1]:.2f} ms")


def slow_readers(http_port, readers=60, seconds=40):
    stop = time.monotonic() + seconds

    def read_slowly():
        while time.monotonic() < stop:
            connection = socket.socket()
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 1)
            connection.bind((HOSTILE, 0))
            connection.settimeout(1)
            try:
                connection.connect((SERVER, http_port))
                connection.sendall(f"GET /assets/{LARGE} HTTP/1.1\r\nHost: x\r\n\r\n".encode())
                opened = time.monotonic()
                while time.monotonic() - opened < 6 and time.monotonic() < stop:
                    try:
                        if not connection.recv(1):
                            break
                    except socket.timeout:
                        pass
                    time.sleep(1)
            except OSError:
                time.sleep(0.2)
            finally:
                connection.close()

    threads = [threading.Thread(target=read_slowly) for _ in range(readers)]
    for thread in threads:
        thread.start()
    time.sleep(3)
    timings = {path: [] for path in ("/configs/config.php", "/assets/script-data.lua", f"/assets/{LARGE}")}
    statuses = set()
    while time.monotonic() < stop - 2:
        for path, taken in timings.items():
            seconds_taken, status = fetch(http_port, path)
            taken.append(seconds_taken)
            statuses.add(status)
        time.sleep(0.3)
    for thread in threads:
        thread.join()
    print(f"{readers} slow readers of {LARGE}; answers to the other client: {sorted(statuses)}")
    for path, taken in timings.items():
        describe(path, taken)
        print(f"  over 1 s: {sum(1 for t in taken if t > 1)}")


def downloads(http_port, port, niceness=0, loops=16, seconds=20):
    game = Game(port)
    assert game.login(), "not let in"
    quiet = [game.round_trip("questInit") for _ in range(400)]
    describe("questInit alone", quiet)

    # Processes of their own, so that the measuring client shares no interpreter lock with them.
    stop = time.monotonic() + seconds
    done = multiprocessing.Value("i", 0)
    workers = [multiprocessing.Process(target=download, args=(http_port, stop, done, niceness)) for _ in range(loops)]
    for worker in workers:
        worker.start()
    time.sleep(1)
    busy = []
    while time.monotonic() < stop - 1:
        busy.append(game.round_trip("questInit"))
        time.sleep(0.005)
    for worker in workers:
        worker.join()
    describe(f"questInit during {loops} loops of downloads", busy)
    print(f"  {done.value} whole downloads of {LARGE} in {seconds} s")


def download(http_port, stop, done, niceness):
    os.nice(niceness)
    while time.monotonic() < stop:
        if fetch(http_port, f"/assets/{LARGE}", HOSTILE)[1] == 200:
            with done.get_lock():
                done.value += 1


def flood(port, server_pid):
    """Two processes, since one may not have as many descriptors as the server."""
    with open(f"/proc/{server_pid}/limits") as limits:
        limit = next(int(line.split()[3]) for line in limits if line.startswith("Max open files"))
    workers = 2
    share = (limit + 1000) // workers
    made = multiprocessing.Queue()
    probed = multiprocessing.Event()
    processes = [multiprocessing.Process(target=hold_connections, args=(port, share, made, probed))
                 for _ in range(workers)]
    for process in processes:
        process.start()
    opened = sum(made.get() for _ in processes)
    print(f"one address opened {opened} connections; the server may have {limit} descriptors")
    time.sleep(1)
    print(f"the server holds {len(os.listdir(f'/proc/{server_pid}/fd'))} descriptors")

    for _ in range(5):
        started = time.perf_counter()
        try:
            let_in = Game(port, HOSTILE).login()
            print(f"another address: {'logged in' if let_in else 'refused'} after "
                  f"{1000 * (time.perf_counter() - started):.1f} ms")
        except OSError as error:
            print(f"another address: {error} after {time.perf_counter() - started:.1f} s")
        time.sleep(0.5)
    probed.set()
    ended = sum(made.get() for _ in processes)
    print(f"of the flood's connections, {ended} were closed by the server and {opened - ended} stay")
    for process in processes:
        process.join()


def hold_connections(port, count, made, probed):
    """Opens connections until it has `count`, or for a minute; a connection that the server is slow to take in is
    tried again. Tells how many it made, and once `probed` is set, how many of them the server has closed."""
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    held = []
    began = time.monotonic()
    while len(held) < count and time.monotonic() - began < 60:
        try:
            connection = socket.socket()
        except OSError:
            break
        connection.settimeout(1)
        try:
            connection.connect((SERVER, port))
            held.append(connection)
        except OSError:
            connection.close()
    made.put(len(held))
    probed.wait(120)

    poller = select.poll()
    for connection in held:
        poller.register(connection, select.POLLIN)
    ended = 0
    for descriptor, events in poller.poll(1000):
        try:
            ended += events & (select.POLLHUP | select.POLLERR) != 0 or not os.read(descriptor, 1)
        except OSError:
            ended += 1
    made.put(ended)
    for connection in held:
        connection.close()


def refused(port):
    """How long the connection of a login with a wrong password stays."""
    player = Game(port)
    assert player.login(), "not let in"
    guesser = Game(port)
    guesser.socket.settimeout(30)
    assert not guesser.login(player.reply["id"], "not the password")
    began = time.perf_counter()
    try:
        while True:
            guesser.receive()
    except (ConnectionError, OSError) as error:
        print(f"a wrong password: the connection ended {time.perf_counter() - began:.1f} s after the refusal ({error})")


# The heads of requests whose bodies never come whole: one sent in chunks, a chunk a second; one far over any limit;
# one of a length that cannot be.
HELD_BODIES = {
    "chunked": "Transfer-Encoding: chunked",
    "over the limit": "Content-Length: 1073741824",
    "negative": "Content-Length: -5",
}


def held_bodies(http_port, connections=40, seconds=30):
    """Each hostile connection opens again once the server has ended it, at most every half second."""
    stop = time.monotonic() + seconds
    answers = {kind: [] for kind in HELD_BODIES}
    lock = threading.Lock()

    def hold(kind):
        head = f"POST /tunnel HTTP/1.1\r\nHost: x\r\n{HELD_BODIES[kind]}\r\n\r\n".encode()
        while time.monotonic() < stop:
            opened = time.monotonic()
            connection = socket.socket()
            connection.bind((HOSTILE, 0))
            connection.settimeout(1)
            reply = b""
            sent = answered = None
            try:
                connection.connect((SERVER, http_port))
                connection.sendall(head)
                sent = time.monotonic()
                while time.monotonic() < stop:
                    readable, _, _ = select.select([connection], [], [], 1)
                    if readable:
                        got = connection.recv(4096)
                        if not got:
                            break
                        reply += got
                        answered = answered or time.monotonic()
                    elif kind == "chunked":
                        connection.sendall(b"1\r\nx\r\n")
                else:
                    sent = None
            except OSError:
                pass
            finally:
                connection.close()
            if sent is not None:
                status = reply.split(b" ", 2)[1].decode() if reply.startswith(b"HTTP/") else "closed"
                with lock:
                    answers[kind].append(((answered or time.monotonic()) - sent, status))
            time.sleep(max(0.0, opened + 0.5 - time.monotonic()))

    kinds = list(HELD_BODIES)
    threads = [threading.Thread(target=hold, args=(kinds[i % len(kinds)],)) for i in range(connections)]
    for thread in threads:
        thread.start()
    time.sleep(2)
    taken = []
    statuses = set()
    while time.monotonic() < stop - 2:
        seconds_taken, status = fetch(http_port, "/configs/config.php")
        taken.append(seconds_taken)
        statuses.add(status)
        time.sleep(max(0.0, 1 - seconds_taken))
    for thread in threads:
        thread.join()
    print(f"{connections} connections from one address hold request bodies; answers to the other client: "
          f"{sorted(statuses)}")
    describe("/configs/config.php", taken)
    print(f"  over 1 s: {sum(1 for t in taken if t > 1)}")
    for kind, ended in answers.items():
        if ended:
            describe(f"{kind}, until answered or closed", [t for t, _ in ended])
            print(f"  statuses: {sorted(set(s for _, s in ended))}; over 1 s: {sum(1 for t, _ in ended if t > 1)}")


if __name__ == "__main__":
    mode, *ports = sys.argv[1:]
    {"slow-readers": slow_readers, "downloads": downloads, "flood": flood, "refused": refused,
     "held-bodies": held_bodies}[mode](*map(int, ports))
