#!/usr/bin/env python3
"""days.py COMMAND ...: what the survival soaks share.

  overlay DIR     lays out an overlay whose every day is the newcomer's short one with twelve seconds on the clock
  progress SAVE   prints "level streak lives" of a local save, read with the game's own key
  remote STORE    prints the level of each player's copy on the server, which must read whole
"""
import base64
import hashlib
import json
import pathlib
import sqlite3
import subprocess
import sys
import zlib

tests = pathlib.Path(__file__).resolve().parents[2]
content = tests.parent / "content" / "survival"


def overlay(folder):
    level = json.loads((tests / "journeys/survival_money/overlay/survival/Levels/level_1.json").read_text())
    level["timeLimit"] = 12
    levels = pathlib.Path(folder) / "survival" / "Levels"
    levels.mkdir(parents=True, exist_ok=True)
    for day in range(1, len(list((content / "Levels").glob("level_*.json"))) + 1):
        (levels / f"level_{day}.json").write_text(json.dumps(level))


def setting(name):
    for line in (content / "settings/BasePrototypeSettings.yaml").read_text().splitlines():
        if line.strip().startswith(name + ":"):
            return line.split(":", 1)[1].strip()
    raise SystemExit(f"no {name} in the survival settings")


def progress(path):
    material = hashlib.pbkdf2_hmac("sha1", hashlib.sha256(setting("encodeKey").encode()).digest(),
                                   setting("salt").encode(), 1000, 48)
    plain = subprocess.run(["openssl", "enc", "-d", "-aes-256-cbc", "-K", material[:32].hex(), "-iv",
                            material[32:].hex(), "-in", path], capture_output=True, check=True).stdout
    save = json.loads(plain)
    resources = (save.get("globalResources") or {}).get("resources") or {}
    print((save.get("levels") or {}).get("level", 1), (save.get("streak") or {}).get("streakCount", 0),
          int((resources.get("lives") or {}).get("amount", 0)))


def remote(store):
    for (body,) in sqlite3.connect(store).execute("SELECT body FROM saves ORDER BY player"):
        save = json.loads(zlib.decompress(base64.b64decode(body), -15))
        print((save.get("levels") or {}).get("level", 1))


{"overlay": overlay, "progress": progress, "remote": remote}[sys.argv[1]](*sys.argv[2:])
