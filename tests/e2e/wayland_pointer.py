#!/usr/bin/env python3
"""A mouse for a Wayland compositor that has none: a headless compositor's seat has no pointer, so
its clients never get one. This client makes a virtual pointer (the wlroots virtual-pointer
protocol) and moves and clicks it on commands read one a line from stdin, answering each with "ok"
once the compositor has taken it:

    move X Y      the pointer to (X, Y) of the output, in its pixels
    click         a left click where the pointer is

Usage: wayland_pointer.py WIDTH HEIGHT   (the output's size; WAYLAND_DISPLAY and XDG_RUNTIME_DIR
as for any client). It prints "ready" once the pointer exists, and ends at the end of stdin."""

import os
import socket
import struct
import sys
import time

MANAGER = "zwlr_virtual_pointer_manager_v1"
BUTTON_LEFT = 0x110  # BTN_LEFT of linux/input-event-codes.h

# Requests by (interface, name): their opcodes in the protocols' definitions.
DISPLAY_SYNC, DISPLAY_GET_REGISTRY = 0, 1
REGISTRY_BIND = 0
MANAGER_CREATE_POINTER = 0
POINTER_MOTION_ABSOLUTE, POINTER_BUTTON, POINTER_FRAME = 1, 2, 4
# Events.
DISPLAY_ERROR = 0
REGISTRY_GLOBAL = 0
CALLBACK_DONE = 0


def wire_string(text):
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


def read_string(body, at):
    (length,) = struct.unpack_from("=I", body, at)
    text = body[at + 4 : at + 4 + length - 1].decode()
    return text, at + 4 + length + (-length % 4)


class Connection:
    def __init__(self):
        name = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        path = name if name.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], name)
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.next_id = 2  # 1 is the display
        self.pending = b""

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, target, opcode, args=b""):
        self.socket.sendall(struct.pack("=II", target, (8 + len(args)) << 16 | opcode) + args)

    def events(self):
        """The next event as (object, opcode, body); waits for it."""
        while True:
            if len(self.pending) >= 8:
                target, word = struct.unpack_from("=II", self.pending)
                size = word >> 16
                if len(self.pending) >= size:
                    body, self.pending = self.pending[8:size], self.pending[size:]
                    if target == 1 and word & 0xFFFF == DISPLAY_ERROR:
                        _, code = struct.unpack_from("=II", body)
                        message, _ = read_string(body, 8)
                        sys.exit(f"wayland_pointer: the compositor refused a request ({code}): {message}")
                    return target, word & 0xFFFF, body
            data = self.socket.recv(65536)
            if not data:
                sys.exit("wayland_pointer: the compositor closed the connection")
            self.pending += data

    def roundtrip(self, on_event=lambda *event: None):
        """Waits until the compositor has handled every request sent so far."""
        callback = self.new_id()
        self.send(1, DISPLAY_SYNC, struct.pack("=I", callback))
        while True:
            target, opcode, body = self.events()
            if target == callback and opcode == CALLBACK_DONE:
                return
            on_event(target, opcode, body)


def virtual_pointer(connection):
    registry = connection.new_id()
    connection.send(1, DISPLAY_GET_REGISTRY, struct.pack("=I", registry))
    found = {}

    def note_global(target, opcode, body):
        if target == registry and opcode == REGISTRY_GLOBAL:
            (name,) = struct.unpack_from("=I", body)
            interface, at = read_string(body, 4)
            found[interface] = name

    connection.roundtrip(note_global)
    if MANAGER not in found:
        sys.exit(f"wayland_pointer: the compositor offers no {MANAGER}")
    manager = connection.new_id()
    connection.send(
        registry, REGISTRY_BIND, struct.pack("=I", found[MANAGER]) + wire_string(MANAGER) + struct.pack("=II", 1, manager)
    )
    pointer = connection.new_id()
    # No seat named: the compositor's default one.
    connection.send(manager, MANAGER_CREATE_POINTER, struct.pack("=II", 0, pointer))
    connection.roundtrip()
    return pointer


def milliseconds():
    return int(time.monotonic() * 1000) & 0xFFFFFFFF


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    connection = Connection()
    pointer = virtual_pointer(connection)
    print("ready", flush=True)
    for line in sys.stdin:
        words = line.split()
        if words[:1] == ["move"] and len(words) == 3:
            x, y = int(words[1]), int(words[2])
            args = struct.pack("=IIIII", milliseconds(), x, y, width, height)
            connection.send(pointer, POINTER_MOTION_ABSOLUTE, args)
            connection.send(pointer, POINTER_FRAME)
        elif words == ["click"]:
            for state in (1, 0):
                connection.send(pointer, POINTER_BUTTON, struct.pack("=III", milliseconds(), BUTTON_LEFT, state))
                connection.send(pointer, POINTER_FRAME)
                connection.roundtrip()
                time.sleep(0.05)
        else:
            print(f"unknown command: {line.strip()}", flush=True)
            continue
        connection.roundtrip()
        print("ok", flush=True)


if __name__ == "__main__":
    main()
