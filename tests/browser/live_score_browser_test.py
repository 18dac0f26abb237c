#!/usr/bin/env python3
"""The live-score control page in a real headless Chromium.

The pages come from turnova-cli: a tournament of the par example on two
screens with a one-second delay. The script drives Chromium over its
DevTools pipe (file descriptors 3 and 4), so it needs nothing beyond the
standard library. Exit 77 (skipped) when there is no Chromium.
"""

import argparse
import fcntl
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77


class Browser:
    """Chromium with --remote-debugging-pipe: JSON messages ended by NUL."""

    def __init__(self, chromium, profile):
        to_child_r, self._to_child = os.pipe()
        self._from_child, from_child_w = os.pipe()

        def pipes_as_3_and_4():
            # Move both out of the way first: either may already be 3 or 4.
            a = fcntl.fcntl(to_child_r, fcntl.F_DUPFD, 10)
            b = fcntl.fcntl(from_child_w, fcntl.F_DUPFD, 10)
            os.dup2(a, 3)
            os.dup2(b, 4)

        self.proc = subprocess.Popen(
            [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-popup-blocking", "--remote-debugging-pipe", "--user-data-dir=" + profile, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=pipes_as_3_and_4, close_fds=False)
        os.close(to_child_r)
        os.close(from_child_w)
        self._next_id = 0
        self._replies = {}
        self.events = []
        self._lock = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        buffer = b""
        while True:
            chunk = os.read(self._from_child, 65536)
            if not chunk:
                return
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                with self._lock:
                    if "id" in message:
                        self._replies[message["id"]] = message
                    else:
                        self.events.append(message)
                    self._lock.notify_all()

    def send(self, method, params=None, session=None, timeout=10):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_child, json.dumps(message).encode() + b"\0")
        deadline = time.time() + timeout
        with self._lock:
            while self._next_id not in self._replies:
                if not self._lock.wait(deadline - time.time()):
                    raise TimeoutError(method)
            reply = self._replies.pop(self._next_id)
        if "error" in reply:
            raise RuntimeError(method + ": " + json.dumps(reply["error"]))
        return reply["result"]

    def evaluate(self, session, expression, gesture=False):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "userGesture": gesture}, session)
        if "exceptionDetails" in result:
            raise RuntimeError(expression + ": " + json.dumps(result["exceptionDetails"]))
        return result["result"].get("value")

    def pages(self):
        return [t for t in self.send("Target.getTargets")["targetInfos"] if t["type"] == "page"]

    def close(self):
        try:
            self.send("Browser.close", timeout=3)
        except Exception:
            pass
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()


failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def wait_for(predicate, seconds, step=0.05):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            value = predicate()
            if value:
                return value
        except RuntimeError:
            pass  # a page between two loads
        time.sleep(step)
    return None


def run(cli, *args):
    done = subprocess.run([cli, *args], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("turnova-cli %s failed: %s" % (args[0], done.stderr))
    return done.stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--names", required=True, help="the par example's names file")
    parser.add_argument("--chromium", default="")
    options = parser.parse_args()
    chromium = options.chromium or shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium or not os.path.exists(chromium):
        print("SKIPPED: no chromium on this machine (apt-get install chromium)")
        return SKIP

    work = tempfile.mkdtemp(prefix="turnova-browser-")
    try:
        trm = os.path.join(work, "t.trm")
        pages = os.path.join(work, "LiveScoreDir")
        run(options.cli, "build", options.names, "--type", "0", "--preset", "0", "-o", trm)
        run(options.cli, "livescore", trm, "--out", pages, "--screens", "2", "--delay", "1")
        control_url = "file://" + os.path.join(pages, "LiveScore.html")

        browser = Browser(chromium, os.path.join(work, "profile"))
        try:
            slide_show(browser, control_url, options.cli, trm, pages)
            blocked_popup(browser, control_url)
        finally:
            browser.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


def pool_window(browser):
    windows = [p for p in browser.pages() if "LiveScore_" in p["url"]]
    return windows[0] if windows else None


def slide_show(browser, control_url, cli, trm, pages):
    control = browser.send("Target.createTarget", {"url": control_url})["targetId"]
    popup = wait_for(lambda: pool_window(browser), 5)
    check(popup is not None, "the control page opens the pool window")
    if popup is None:
        return
    session = browser.send("Target.attachToTarget", {"targetId": control, "flatten": True})["sessionId"]
    shown = lambda: browser.evaluate(session, "document.getElementById('IDfilename').value")
    caption = lambda name: browser.evaluate(session, "document.getElementById('%s').innerHTML" % name)

    # The slide show: both screens in turn, about a second each.
    changes = []
    last = None
    start = time.time()
    while time.time() - start < 4.5:
        now = shown()
        if now != last:
            changes.append((time.time(), now))
            last = now
        time.sleep(0.05)
    names = {name for _, name in changes}
    check(names == {"LiveScore_1.html", "LiveScore_2.html"}, "the slide show shows both screens: %s" % sorted(names))
    gaps = [b[0] - a[0] for a, b in zip(changes[1:], changes[2:])]
    check(len(gaps) >= 2 and all(0.6 < g < 1.7 for g in gaps),
          "each screen stays about one second: %s" % ["%.2f" % g for g in gaps])

    # Stop: the screen stays, the next button shows.
    browser.evaluate(session, "document.getElementById('ID_ButtonRunStop').click()", True)
    check(caption("ID_ButtonRunStop") == "Fortsæt Dias Show", "stopping sets the caption 'Fortsæt Dias Show'")
    check(browser.evaluate(session, "document.getElementById('ID_ButtonNext').style.visibility") == "visible",
          "the next button shows while stopped")
    if shown() != "LiveScore_1.html":
        browser.evaluate(session, "document.getElementById('ID_ButtonNext').click()", True)
    check(wait_for(lambda: shown() == "LiveScore_1.html", 2), "the next button shows the first screen")
    time.sleep(1.6)
    check(shown() == "LiveScore_1.html", "a stopped slide show stays on its screen")

    # A result typed in the first pool reaches the pool window within a second.
    popup_session = browser.send("Target.attachToTarget", {"targetId": popup["targetId"], "flatten": True})[
        "sessionId"]
    winner = lambda: browser.evaluate(popup_session, "!!document.querySelector('tr.row-w')")
    check(wait_for(lambda: browser.evaluate(popup_session, "document.readyState") == "complete", 2) and not winner(),
          "no winner row before the first result")
    run(cli, "result", trm, "--pool", "1", "--entry", "1", "--against", "2", "--points", "20")
    run(cli, "livescore", trm, "--out", pages, "--screens", "2", "--delay", "1")
    changed = time.time()
    seen = wait_for(winner, 3, 0.02)
    delay = time.time() - changed
    check(seen and delay <= 1.0, "the changed result shows after %.2f s" % delay)

    # Restart: the slide show goes on.
    browser.evaluate(session, "document.getElementById('ID_ButtonRunStop').click()", True)
    check(caption("ID_ButtonRunStop") == " Stop Dias Show ", "restarting sets the caption ' Stop Dias Show '")
    check(wait_for(lambda: shown() == "LiveScore_1.html", 3) and wait_for(lambda: shown() == "LiveScore_2.html", 3),
          "the restarted slide show moves on")

    # Closing and restoring the pool window with its button.
    browser.evaluate(session, "document.getElementById('ID_ButtonCloseWindow').click()", True)
    check(wait_for(lambda: pool_window(browser) is None, 3), "the button closes the pool window")
    check(caption("ID_ButtonCloseWindow") == "Gendan 'LiveScore' vindue", "the button then offers to restore it")
    browser.evaluate(session, "document.getElementById('ID_ButtonCloseWindow').click()", True)
    check(wait_for(lambda: pool_window(browser), 3), "the button opens the pool window again")
    check(caption("ID_ButtonCloseWindow") == "Luk puljevindue", "the button then offers to close it")
    browser.send("Target.closeTarget", {"targetId": control})
    check(wait_for(lambda: pool_window(browser) is None, 3), "closing the control page closes the pool window")


def blocked_popup(browser, control_url):
    target = browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
    session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    browser.send("Runtime.enable", session=session)
    browser.send("Page.enable", session=session)
    # A popup blocker: the load handler's window.open gets nothing; later ones work.
    browser.send("Page.addScriptToEvaluateOnNewDocument", {"source": """
        (function () {
          var open = window.open, refused = false;
          window.open = function () {
            if (!refused) { refused = true; return null; }
            return open.apply(window, arguments);
          };
        })();"""}, session)
    before = len(browser.events)
    browser.send("Page.navigate", {"url": control_url}, session)
    caption = lambda: browser.evaluate(session, "document.getElementById('ID_ButtonCloseWindow').innerHTML")
    check(wait_for(lambda: caption() == "Gendan 'LiveScore' vindue", 3),
          "a blocked pool window leaves the restore button")
    time.sleep(1.2)
    errors = [e for e in browser.events[before:]
              if e.get("method") == "Runtime.exceptionThrown" and e.get("sessionId") == session]
    check(not errors, "the blocked popup raises no script error")
    check(pool_window(browser) is None, "no pool window while blocked")
    browser.evaluate(session, "document.getElementById('ID_ButtonCloseWindow').click()", True)
    check(wait_for(lambda: pool_window(browser), 3), "the organiser's click opens the pool window")
    check(caption() == "Luk puljevindue", "the button then offers to close it")
    browser.send("Target.closeTarget", {"targetId": target})


if __name__ == "__main__":
    sys.exit(main())
