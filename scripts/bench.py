#!/usr/bin/env python3
"""Compares the cost of a command with the least that it could cost. Started by ./dev bench."""
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROUNDS = 41
GOAL = 1.15

WINE = Path(__file__).with_name("wine")
BIN = Path(os.environ["WINEPREFIX"], "drive_c/Program Files/Vorda/Revuvazu/Bin")
PROGRAMS = {
    "floor": [BIN / "floor.exe"],
    "Sorvance /CMD:28": [BIN / "Sorvance.exe", "/CMD:28"],
    "reg.exe add": ["reg.exe", "add", r"HKLM\SOFTWARE\Sandbox", "/v", "Bench", "/d", "1", "/f"],
}


def measure(command):
    """Milliseconds, and peak resident megabytes, of one run."""
    start = time.perf_counter()
    process = subprocess.Popen([WINE, *command], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if status:
        sys.exit(f"{command[0]} failed")
    return (time.perf_counter() - start) * 1000, usage.ru_maxrss / 1024


def main():
    # Alternating, so that whatever else the machine does hits all three alike. The first round warms up.
    rounds = [[measure(command) for command in PROGRAMS.values()] for _ in range(ROUNDS + 1)][1:]
    medians = [[statistics.median(values) for values in zip(*runs)] for runs in zip(*rounds)]

    print(f"Medians of {ROUNDS} runs; the goal for Sorvance is at most {GOAL} times the floor")
    floor_time, floor_memory = medians[0]
    for name, (ms, mb) in zip(PROGRAMS, medians):
        print(f"  {name:<18}{ms:7.1f} ms ({ms / floor_time:.2f}){mb:9.1f} MB ({mb / floor_memory:.2f})")
    print(f"Sorvance.exe has {(BIN / 'Sorvance.exe').stat().st_size:,} bytes")


if __name__ == "__main__":
    main()
