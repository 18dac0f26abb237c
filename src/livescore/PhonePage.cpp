/*
 * Hands out the three fixed texts of the phone standings page: the HTML skeleton, its style sheet
 * and its script, which the page loads as "m.css" and "m.js" by relative path. The skeleton holds
 * only empty, id-named containers. The script fills them from "standings.json", which it polls
 * every two seconds. After each poll it redraws when a new body came, and it also redraws on every
 * keystroke in the search box. A status line shows when the standings were last confirmed and
 * turns red when that is older than ten seconds.
 */
#include "livescore/PhonePage.h"

namespace turnova {

// The script finds title, search, status, pools and none by id, so an id renamed here must be
// renamed in phoneScript too; "Henter stillingen …" stays until the first answer of the server
// replaces it.
std::string_view phonePage() {
  return R"html(<!DOCTYPE html>
<html lang="da">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Resultater</title>
<link rel="icon" href="data:,">
<link rel="stylesheet" href="m.css">
<script src="m.js" defer></script>
</head>
<body>
<header>
<h1 id="title">Resultater</h1>
<label for="search">Søg efter spiller eller klub</label>
<input id="search" type="search" autocomplete="off" autocapitalize="off" spellcheck="false">
<p id="status" role="status">Henter stillingen …</p>
</header>
<main id="pools"></main>
<p id="none" hidden>Ingen puljer matcher søgningen.</p>
</body>
</html>
)html";
}

// The class names here are the ones the script sets: stale on the status line, winner and match on
// rows, and place, name, played, points and twenties on cells; the header row's th classes fix the
// narrow columns' widths.
std::string_view phoneStyle() {
  // The header is sticky so the search box stays in reach while scrolling, and table-layout fixed
  // keeps the column widths, leaving the name column whatever is left of the screen width.
  return R"css(* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; }
body { margin: 0; background: #fff; color: #000; font: 20px/1.35 system-ui, -apple-system, "Segoe UI", Roboto, Arial, sans-serif; }
header { position: sticky; top: 0; background: #fff; border-bottom: 3px solid #000; padding: 10px 12px 8px; z-index: 1; }
h1 { font-size: 26px; margin: 0 0 6px; }
label { display: block; font-weight: bold; font-size: 18px; }
input { width: 100%; font-size: 22px; padding: 10px; margin: 4px 0 6px; border: 3px solid #000; border-radius: 6px; color: #000; background: #fff; }
input:focus { outline: 4px solid #0047ab; outline-offset: 1px; }
#status { margin: 0; font-size: 16px; color: #222; }
#status.stale { color: #fff; background: #a00000; padding: 4px 8px; font-weight: bold; }
main { padding: 4px 6px 24px; }
section { margin: 14px 0 0; }
h2 { font-size: 22px; margin: 0; padding: 6px 8px; background: #000; color: #fff; }
table { width: 100%; border-collapse: collapse; table-layout: fixed; }
th, td { border: 2px solid #000; padding: 6px 3px; text-align: center; vertical-align: middle; }
th { font-size: 13px; padding: 6px 1px; background: #e6e6e6; }
th.place { width: 36px; }
th.played { width: 56px; }
th.points { width: 50px; }
th.twenties { width: 52px; }
td { font-size: 19px; }
td.name { text-align: left; padding-left: 6px; overflow-wrap: anywhere; }
td.name b { display: block; font-size: 19px; line-height: 1.25; }
td.name span { display: block; font-size: 16px; color: #222; margin-top: 2px; }
td.place { font-size: 24px; font-weight: bold; }
tr.winner td { background: #c8f0b0; }
tr.match td.name { background: #ffe45c; }
#none { padding: 0 12px; font-weight: bold; }
)css";
}

// The whole script is one function run at load that shares etag, data and lastSeen across its
// functions; a pool is drawn when the search is empty, when its name contains the search, or when
// any line's players, club or name contains it, all compared lower-cased with Danish rules. When
// only lines match, those lines' name cells are marked; typing "vej" in a pool named "M1 Pulje 1"
// marks the row whose club is "Vejle".
std::string_view phoneScript() {
  // Each line's players are split on " / " into one bold block per player, and the club goes below
  // them only when it differs from the players' text; a place below zero is left blank, and played
  // shows as "2/3". The page is built in a fragment and put in with one replaceChildren call, and
  // a standings file with no pools shows "Der er ingen puljer endnu." instead. A 304 answer keeps
  // the old data but still counts as contact; a failed fetch leaves lastSeen as it was, so after
  // ten seconds the status line turns red and gives the time of the last contact. Before the first
  // contact, lastSeen is 0, the line is red and says it is fetching. Polling starts again at once
  // when the page becomes visible, and clearTimeout drops the poll that was waiting.
  return R"js("use strict";
(function () {
  var etag = null;
  var data = null;
  var lastSeen = 0;
  var search = document.getElementById("search");
  var status = document.getElementById("status");
  var poolsBox = document.getElementById("pools");
  var none = document.getElementById("none");

  function element(tag, text, className) {
    var e = document.createElement(tag);
    if (text !== undefined && text !== null) e.textContent = String(text);
    if (className) e.className = className;
    return e;
  }

  function fold(text) {
    return String(text || "").toLocaleLowerCase("da");
  }

  function lineMatches(line, wanted) {
    return fold(line.players).indexOf(wanted) >= 0 || fold(line.club).indexOf(wanted) >= 0 ||
        fold(line.name).indexOf(wanted) >= 0;
  }

  function render() {
    if (!data) return;
    document.getElementById("title").textContent = data.title || "Resultater";
    document.title = (data.title ? data.title + " – " : "") + "Resultater";
    var wanted = fold(search.value.trim());
    var shown = 0;
    var box = document.createDocumentFragment();
    data.pools.forEach(function (pool) {
      var poolMatch = wanted !== "" && fold(pool.name).indexOf(wanted) >= 0;
      var any = wanted === "" || poolMatch || pool.lines.some(function (l) { return lineMatches(l, wanted); });
      if (!any) return;
      shown++;
      var section = element("section");
      section.appendChild(element("h2", pool.name));
      var table = element("table");
      var head = element("tr");
      [["Nr.", "place"], ["Navn", "name"], ["Kampe", "played"], ["Point", "points"], ["20'ere", "twenties"]]
        .forEach(function (h) { head.appendChild(element("th", h[0], h[1])); });
      table.appendChild(head);
      pool.lines.forEach(function (line) {
        var classes = [];
        if (line.winner) classes.push("winner");
        if (wanted !== "" && !poolMatch && lineMatches(line, wanted)) classes.push("match");
        var row = element("tr", null, classes.join(" "));
        row.appendChild(element("td", line.place >= 0 ? line.place : "", "place"));
        var name = element("td", null, "name");
        // One player to a line: a name is never broken in two.
        String(line.players || line.name).split(" / ").forEach(function (player) {
          name.appendChild(element("b", player));
        });
        if (line.club && line.club !== line.players) name.appendChild(element("span", line.club));
        row.appendChild(name);
        row.appendChild(element("td", line.played + "/" + line.matches));
        row.appendChild(element("td", line.points));
        row.appendChild(element("td", line.twenties));
        table.appendChild(row);
      });
      section.appendChild(table);
      box.appendChild(section);
    });
    poolsBox.replaceChildren(box);
    none.hidden = shown > 0 || data.pools.length === 0;
    if (data.pools.length === 0) poolsBox.replaceChildren(element("p", "Der er ingen puljer endnu."));
  }

  function clock(date) {
    function two(n) { return (n < 10 ? "0" : "") + n; }
    return two(date.getHours()) + ":" + two(date.getMinutes()) + ":" + two(date.getSeconds());
  }

  function showStatus() {
    var stale = lastSeen === 0 || Date.now() - lastSeen > 10000;
    status.className = stale ? "stale" : "";
    status.textContent = lastSeen === 0 ? "Henter stillingen …" :
        (stale ? "Ingen forbindelse – viser stillingen kl. " : "Opdateret kl. ") + clock(new Date(lastSeen));
  }

  var timer = null;
  function poll() {
    clearTimeout(timer);
    var headers = etag ? { "If-None-Match": etag } : {};
    fetch("standings.json", { cache: "no-store", headers: headers })
      .then(function (response) {
        if (response.status === 304) return null;
        if (!response.ok) throw new Error(String(response.status));
        etag = response.headers.get("ETag");
        return response.json();
      })
      .then(function (json) {
        lastSeen = Date.now();
        if (json) {
          data = json;
          render();
        }
      })
      .catch(function () {})
      .then(function () {
        showStatus();
        timer = setTimeout(poll, 2000);
      });
  }

  search.addEventListener("input", render);
  document.addEventListener("visibilitychange", function () {
    if (!document.hidden) poll();
  });
  poll();
})();
)js";
}

}  // namespace turnova
