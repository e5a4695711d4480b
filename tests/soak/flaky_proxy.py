#!/usr/bin/env python3
"""flaky_proxy.py UPSTREAM SEED: passes HTTP requests on to UPSTREAM (http://host:port), but one reply in five is
dropped before the request reaches UPSTREAM, delayed by up to six seconds, garbled, or, after UPSTREAM has acted on the
request, lost, cut short or replaced by an error page. Prints the port it listens on, then a line for each fault."""
import http.client
import http.server
import random
import sys
import threading
import time
import urllib.parse

upstream = urllib.parse.urlsplit(sys.argv[1])
chance = random.Random(int(sys.argv[2]))
lock = threading.Lock()


def draw():
    with lock:
        return chance.choice(["drop", "delay", "garble", "lose", "cut", "page"]) if chance.random() < 0.2 else None, chance.random()


class Flaky(http.server.BaseHTTPRequestHandler):
    def relay(self):
        body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        fault, amount = draw()
        if fault:
            print(fault, self.path, flush=True)
        if fault == "drop":
            self.close_connection = True
            return
        if fault == "delay":
            time.sleep(6 * amount)
        connection = http.client.HTTPConnection(upstream.hostname, upstream.port, timeout=30)
        headers = {key: value for key, value in self.headers.items() if key.lower() not in ("host", "connection")}
        connection.request(self.command, self.path, body, headers)
        reply = connection.getresponse()
        payload = reply.read()
        status = reply.status
        if fault == "lose":
            self.close_connection = True
            return
        if fault == "cut":
            payload = payload[: int(len(payload) * amount)]
        if fault == "page":
            status, payload = 502, b"<html><body><h1>502 Bad Gateway</h1></body></html>"
        if fault == "garble" and payload:
            payload = bytearray(payload[: max(1, int(len(payload) * amount))])
            for _ in range(1 + len(payload) // 16):
                payload[chance.randrange(len(payload))] = chance.randrange(256)
            payload = bytes(payload)
        self.send_response(status)
        for key, value in reply.getheaders():
            if key.lower() not in ("content-length", "connection", "transfer-encoding", "date", "server"):
                self.send_header(key, value)
        self.send_header("Content-Length", str(len(payload)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(payload)
        self.close_connection = True

    do_GET = do_POST = do_PUT = relay

    def log_message(self, *_):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Flaky)
print(server.server_address[1], flush=True)
server.serve_forever()
