#!/usr/bin/env python3
"""A small launcher around `bramble --host stdio`: it speaks the container protocol on the
game's standard input and output, answers every service call, and checks what it heard
during a scripted timed win.

usage: launcher.py BRAMBLE SCRIPT
"""
import json
import os
import subprocess
import sys
import tempfile
import threading


def fail(why, heard=(), stderr=""):
    print("FAIL " + why)
    for line in heard:
        print("  heard: " + json.dumps(line))
    if stderr:
        print("  game's stderr (last lines):\n" + "\n".join(stderr.splitlines()[-30:]))
    sys.exit(1)


def run(bramble, script, data):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen(
        [bramble, "--host", "stdio", "--data-dir", data, "--seed", "7", "--script", script],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, text=True)
    errors = []
    drain = threading.Thread(target=lambda: errors.append(game.stderr.read()))
    drain.start()

    def send(message):
        game.stdin.write((message if isinstance(message, str) else json.dumps(message)) + "\n")
        game.stdin.flush()

    send({"type": "containerReady"})
    send("this is not the protocol")  # ignored by the game, which goes on
    send({"type": "platform", "platform": "test-launcher"})
    send({"type": "wrapper", "functions": ["submitScore", "displayScoreboard"]})
    heard = []
    for raw in game.stdout:
        try:
            line = json.loads(raw)
        except ValueError:
            game.kill()
            fail("standard output carries a line that is not the protocol: " + raw.rstrip(), heard)
        heard.append(line)
        if line.get("type") == "call":
            send({"type": "result", "value": None})
    status = game.wait()
    game.stdin.close()
    drain.join()
    return status, heard, "".join(errors)


def check(status, heard, stderr):
    if status != 0:
        fail("the game's script failed (status %d)" % status, heard, stderr)
    if "ok expect-tappable lvl15" not in stderr:
        fail("the script's report is not on standard error", heard, stderr)
    expected = [
        {"type": "command", "command": "pzGameReady", "id": "bramble-manor", "args": []},
        {"type": "call", "function": "submitScore", "args": ["level", 19940, ""]},
        {"type": "call", "function": "displayScoreboard", "args": ["level"]},
    ]
    if heard != expected:
        fail("the launcher heard other lines than a timed win's", heard, stderr)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    with tempfile.TemporaryDirectory() as data:
        check(*run(sys.argv[1], sys.argv[2], data))
    print("ok the launcher heard the game ready, the score 19940 and the scoreboard request")


if __name__ == "__main__":
    main()
