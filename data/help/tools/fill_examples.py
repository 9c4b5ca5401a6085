#!/usr/bin/env python3
"""Writes the figures of worked examples into help pages.

Usage: fill_examples.py SUITE_DIR PAGE... [--refill]

SUITE_DIR is the built suite (build/suite). Every
<pre class="example" data-command="veltrane ..." [data-folder="F"] [data-pick="i,j,..."]>FILL</pre>
of the pages gets the table that the command prints, run in SUITE_DIR/F, with
numbers shortened to five significant digits (short figures stay as printed);
data-pick keeps only those data rows (0-based, negative from the end) and
marks the gaps with "…". --refill first empties every example block, so that
changed figures are written anew.
The test help_examples_tests checks the pages against the tool afterwards.
"""
import html
import os
import re
import shlex
import subprocess
import sys


def short(cell):
    try:
        value = float(cell)
    except ValueError:
        return cell
    if re.fullmatch(r"-?\d+", cell) or value == 0:
        return cell
    if len(re.sub(r"[^0-9]", "", re.split(r"[eE]", cell)[0]).lstrip("0")) <= 7:
        return cell
    return "%#.5g" % value


def filler(suite):
    def fill(match):
        tag = match.group(1)
        command = html.unescape(re.search(r'data-command="([^"]*)"', tag).group(1))
        folder = re.search(r'data-folder="([^"]*)"', tag)
        pick = re.search(r' data-pick="([^"]*)"', tag)
        words = shlex.split(command)
        run = subprocess.run([suite + "/veltrane"] + words[1:], cwd=suite + "/" + (folder.group(1) if folder else "."),
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit("failed: " + command + "\n" + run.stderr)
        lines = [line for line in run.stdout.splitlines() if line.strip()]
        rows = lines[1:]
        keep = list(range(len(rows)))
        if pick:
            keep = [int(x) if int(x) >= 0 else len(rows) + int(x) for x in pick.group(1).split(",")]
        out = [lines[0]]
        previous = -1
        for k in keep:
            if k != previous + 1:
                out.append("…")
            out.append("\t".join(short(c) for c in rows[k].split("\t")))
            previous = k
        if pick and previous != len(rows) - 1:
            out.append("…")
        return '<pre class="example"%s>%s</pre>' % (tag, html.escape("\n".join(out), quote=False))
    return fill


def main():
    args = [a for a in sys.argv[1:] if a != "--refill"]
    if len(args) < 2:
        sys.exit(__doc__)
    suite, pages = os.path.abspath(args[0]), args[1:]
    for page in pages:
        text = open(page, encoding="utf-8").read()
        if "--refill" in sys.argv:
            text = re.sub(r'(<pre class="example"[^>]*>)[^<]*</pre>', r"\1FILL</pre>", text)
        text = re.sub(r'<pre class="example"([^>]*)>FILL</pre>', filler(suite), text)
        open(page, "w", encoding="utf-8").write(text)


if __name__ == "__main__":
    main()
