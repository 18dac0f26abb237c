#!/usr/bin/env python3
"""The phone page /m in a real headless Chromium at a phone's size.

turnova-cli serve shares a tournament of the par example on 127.0.0.1; the
page must show every pool, filter by a name, and show a result typed into
the file within three seconds. Chromium is driven over its DevTools pipe as
in live_score_browser_test.py. Exit 77 (skipped) when there is no Chromium.
"""

import argparse
import base64
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from live_score_browser_test import SKIP, Browser, check, failures, run, wait_for  # noqa: E402


def serve(cli, trm, log):
    proc = subprocess.Popen([cli, "serve", trm, "--port", "0", "--bind", "127.0.0.1"],
                            stdout=subprocess.PIPE, stderr=log, text=True)
    first = proc.stdout.readline().strip()
    if not first.startswith("http://127.0.0.1:"):
        proc.kill()
        proc.wait()
        sys.exit("turnova-cli serve did not start: %r" % first)
    return proc, first.rstrip("/")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--names", required=True, help="the par example's names file")
    parser.add_argument("--chromium", default="")
    parser.add_argument("--screenshot", default="", help="where to save a picture of the page")
    options = parser.parse_args()
    chromium = options.chromium or shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium or not os.path.exists(chromium):
        print("SKIPPED: no chromium on this machine (apt-get install chromium)")
        return SKIP

    work = tempfile.mkdtemp(prefix="turnova-phone-")
    server = None
    try:
        trm = os.path.join(work, "t.trm")
        run(options.cli, "build", options.names, "--type", "0", "--preset", "0", "-o", trm,
            "--title", "Vejle Åbent 2024")
        log = open(os.path.join(work, "serve.log"), "w")
        server, base = serve(options.cli, trm, log)
        browser = Browser(chromium, os.path.join(work, "profile"))
        try:
            phone(browser, options, trm, base)
            big_screen(browser, base)
        finally:
            browser.close()
    finally:
        if server:
            server.send_signal(signal.SIGTERM)
            try:
                check(server.wait(5) == 0, "turnova-cli serve stops on SIGTERM")
            except subprocess.TimeoutExpired:
                server.kill()
                check(False, "turnova-cli serve stops on SIGTERM")
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


def phone(browser, options, trm, base):
    target = browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
    session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    browser.send("Runtime.enable", session=session)
    browser.send("Log.enable", session=session)
    browser.send("Page.enable", session=session)
    browser.send("Emulation.setDeviceMetricsOverride",
                 {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True}, session)
    before = len(browser.events)
    browser.send("Page.navigate", {"url": base + "/m"}, session)
    js = lambda expression: browser.evaluate(session, expression)

    pools = wait_for(lambda: js("document.querySelectorAll('section').length"), 5)
    with urllib.request.urlopen(base + "/standings.json") as answer:
        expected = len(json.load(answer)["pools"])
    check(pools == expected, "the page lists every pool: %s of %s" % (pools, expected))
    check(js("document.getElementById('title').textContent") == "Vejle Åbent 2024", "the title is the tournament's")
    check(js("document.querySelectorAll('tr.winner').length") == 0, "no winner before the first result")
    check(js("document.documentElement.scrollWidth") <= 390, "nothing is wider than the phone")
    size = js("parseFloat(getComputedStyle(document.querySelector('td.name b')).fontSize)")
    check(size >= 18, "names in large type: %spx" % size)

    # A result typed into the file reaches the phone within three seconds.
    run(options.cli, "result", trm, "--pool", "1", "--entry", "1", "--against", "2", "--points", "20")
    changed = time.time()
    seen = wait_for(lambda: js("document.querySelectorAll('tr.winner').length") == 1, 5, 0.02)
    delay = time.time() - changed
    check(seen and delay <= 3.0, "the changed result shows after %.2f s" % delay)
    first_pool = js("document.querySelector('section h2').textContent")
    check(js("document.querySelector('section tr.winner td.place').textContent") == "1",
          "the winner of %s stands first" % first_pool)

    # The search keeps the pools with a matching player or club.
    name = js("document.querySelectorAll('section')[1].querySelector('td.name b').textContent")
    js("(function(){var s=document.getElementById('search'); s.value=%r; "
       "s.dispatchEvent(new Event('input'));})()" % name.lower())
    shown = js("document.querySelectorAll('section').length")
    check(1 <= shown < pools, "searching %r keeps %s of %s pools" % (name, shown, pools))
    check(js("document.querySelectorAll('tr.match').length") >= 1, "the matching line is marked")
    if options.screenshot:
        js("(function(){var s=document.getElementById('search'); s.value=''; "
           "s.dispatchEvent(new Event('input'));})()")
        time.sleep(0.2)
        shot = browser.send("Page.captureScreenshot", {"format": "png"}, session)
        with open(options.screenshot, "wb") as out:
            out.write(base64.b64decode(shot["data"]))
    js("(function(){var s=document.getElementById('search'); s.value='ingen med dette navn'; "
       "s.dispatchEvent(new Event('input'));})()")
    check(not js("document.getElementById('none').hidden"), "a search without a match says so")

    # The policy holds: no script error, no blocked resource.
    problems = [e for e in browser.events[before:] if e.get("sessionId") == session and (
        e.get("method") == "Runtime.exceptionThrown" or
        (e.get("method") == "Log.entryAdded" and e["params"]["entry"]["level"] == "error"))]
    check(not problems, "no script error or blocked resource: %s" % problems[:2])
    browser.send("Target.closeTarget", {"targetId": target})


def big_screen(browser, base):
    """A second computer at the big screen runs the slide show from the server."""
    control = browser.send("Target.createTarget", {"url": base + "/"})["targetId"]
    window = wait_for(lambda: [p for p in browser.pages() if p["url"] == base + "/LiveScore_1.html"], 5)
    check(bool(window), "the served control page opens the pool window from the server")
    session = browser.send("Target.attachToTarget", {"targetId": control, "flatten": True})["sessionId"]
    shown = wait_for(lambda: browser.evaluate(session, "document.getElementById('IDfilename').value"), 3)
    check(shown == "LiveScore_1.html", "the control page's own script runs under the policy: %r" % shown)
    browser.send("Target.closeTarget", {"targetId": control})


if __name__ == "__main__":
    sys.exit(main())
