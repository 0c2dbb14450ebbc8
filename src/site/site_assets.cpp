// The style sheet and the search script every site carries: no fonts, images or scripts from
// elsewhere.

#include "site/site_pages.h"

namespace kledg {

// write_pages puts this text into style.css as it stands, so an edit here changes the look of the
// whole site the next time it is written. It is a raw string with the delimiter CSS: quotes and
// backslashes need no escaping, and only a closing parenthesis followed by CSS and a quote ends
// it. A C++ comment placed inside the literal would land in the style sheet. The pointer is to
// static storage and must not be freed.
const char* site_style() {
  // Between rules of equal weight the later one wins, so the two @media blocks stand last: h1
  // drops from 2rem to 1.6rem on a narrow screen only because that rule follows the general one.
  // Colours are named once under :root; changing --line recolours table rules, chart frames and
  // the footer's edge together. The skip link and, on narrow screens, the head of the facts table
  // are moved off to the left, since display: none would hide them from screen readers too.
  return R"CSS(:root {
  --ink: #222;
  --soft: #5a5a5a;
  --paper: #fdfcf8;
  --line: #c9c2b0;
  --accent: #5b3a1a;
  --link: #1f4e8c;
}
* { box-sizing: border-box; }
html { font-size: 100%; }
body {
  margin: 0;
  color: var(--ink);
  background: var(--paper);
  font-family: Georgia, "Times New Roman", serif;
  line-height: 1.5;
}
a { color: var(--link); }
a:focus-visible, input:focus-visible { outline: 3px solid #d08a00; outline-offset: 2px; }
.skip { position: absolute; left: -999px; top: 0; background: #fff; padding: 0.5em; }
.skip:focus { left: 0.5em; }
header.top {
  background: var(--accent);
  color: #fff;
  padding: 0.6em 1em;
  display: flex;
  flex-wrap: wrap;
  align-items: baseline;
  justify-content: space-between;
  gap: 0.4em 1.5em;
}
header.top a { color: #fff; }
.site { margin: 0; font-size: 1.25rem; font-weight: bold; }
header nav ul { list-style: none; margin: 0; padding: 0; display: flex; flex-wrap: wrap; gap: 0.2em 1.2em; }
main { max-width: 60rem; margin: 0 auto; padding: 1em; }
h1 { color: var(--accent); font-size: 2rem; line-height: 1.2; margin: 0.3em 0; }
h2 { border-bottom: 1px solid var(--line); font-size: 1.35rem; margin: 1.4em 0 0.5em; }
h3 { font-size: 1.1rem; margin: 1em 0 0.3em; }
h4 { font-size: 1rem; margin: 0.8em 0 0.2em; }
.life { color: var(--soft); font-size: 1.1rem; margin-top: 0; }
.private { font-style: italic; color: var(--soft); }
.yrs, .count { color: var(--soft); }
table.facts { border-collapse: collapse; width: 100%; margin: 0.5em 0; }
table.facts caption { text-align: left; color: var(--soft); font-style: italic; }
table.facts th, table.facts td { text-align: left; vertical-align: top; padding: 0.3em 0.6em 0.3em 0; border-bottom: 1px solid var(--line); }
table.facts thead th { font-size: 0.9rem; color: var(--soft); }
.family { margin-left: 0; padding-left: 0.8em; border-left: 3px solid var(--line); margin-bottom: 1em; }
ul.names, ul.places { columns: 14rem; padding-left: 1.2em; }
.letters ul { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: 0.3em; }
.letters a { display: inline-block; min-width: 2em; padding: 0.2em; text-align: center; border: 1px solid var(--line); text-decoration: none; }
dl.stats { display: grid; grid-template-columns: max-content auto; gap: 0.2em 1em; }
dl.stats dd { margin: 0; }
[role=search] label { display: block; font-weight: bold; }
input[type=search] { font: inherit; width: 100%; max-width: 24rem; padding: 0.4em; border: 1px solid var(--soft); border-radius: 3px; }
.results { padding-left: 1.2em; }
.chart { overflow-x: auto; border: 1px solid var(--line); background: #fff; }
svg.pedigree { display: block; width: 100%; min-width: 40rem; height: auto; font-family: "DejaVu Sans", Arial, sans-serif; font-size: 7.5px; }
svg.pedigree rect { fill: #fbf7ee; stroke: var(--accent); stroke-width: 0.8; }
svg.pedigree rect.e { fill: #fff; stroke: var(--line); stroke-dasharray: 2 2; }
svg.pedigree a:hover rect, svg.pedigree a:focus rect { fill: #f0e2c4; }
svg.pedigree text { fill: var(--ink); }
svg.pedigree text.n { font-weight: bold; fill: var(--link); }
svg.pedigree .l polyline { fill: none; stroke: var(--soft); stroke-width: 0.8; }
footer { border-top: 1px solid var(--line); color: var(--soft); font-size: 0.9rem; padding: 0.5em 1em 2em; max-width: 60rem; margin: 0 auto; }
@media (max-width: 30rem) {
  h1 { font-size: 1.6rem; }
  main { padding: 0.6em; }
  table.facts th, table.facts td { display: block; border: 0; padding: 0; }
  table.facts thead { position: absolute; left: -999px; }
  table.facts tr { display: block; border-bottom: 1px solid var(--line); padding: 0.3em 0; }
}
@media print {
  body { background: #fff; color: #000; font-size: 11pt; }
  header.top { background: none; color: #000; border-bottom: 1pt solid #000; padding: 0 0 0.3em; }
  header.top a { color: #000; text-decoration: none; }
  header nav, .skip, [role=search], .found, .results, .letters { display: none; }
  main { max-width: none; padding: 0; }
  a { color: #000; text-decoration: none; }
  .chart { overflow: visible; border: 0; }
  svg.pedigree { min-width: 0; }
  section, .family, table.facts tr { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
}
)CSS";
}

// names_script writes the entries as a call of kledgNames, which splits them into the objects in
// entries; show filters those at each input event of the box with id q. kledgNames ends by calling
// show, so text typed before the list arrived gets its answer then. The fields are read by
// position (name, years, rin, optional key) and must keep the order names_script gives them. The
// link, people/I12.html for rin 12, is relative to the page and has to agree with person_file.
const char* search_script() {
  return R"JS("use strict";
// The search over names.js, which is loaded after this script and hands its list to
// kledgNames: each word typed must begin a word of the name, letters compared without
// accents and case, as the program's own keys compare them.
(function () {
  var most = 50;
  var entries = [];
  function fold(text) {
    return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  }
  // Words of letters and digits of any script: Cyrillic and Japanese names are found too.
  function words_of(text) {
    return text.split(/[^\p{L}\p{N}?]+/u).filter(function (w) { return w; });
  }
  function matches(entry, words) {
    return words.every(function (w) {
      return entry.words.some(function (n) { return n.lastIndexOf(w, 0) === 0; });
    });
  }
  function show() {
    var input = document.getElementById("q");
    var list = document.getElementById("results");
    var found = document.getElementById("found");
    if (!input || !list || !found) return;
    var words = words_of(fold(input.value));
    list.textContent = "";
    if (words.length === 0) { found.textContent = ""; return; }
    var hits = entries.filter(function (e) { return matches(e, words); });
    found.textContent = (hits.length === 1 ? "1 person found" : hits.length + " people found") +
      (hits.length > most ? ", the first " + most + " shown" : "");
    hits.slice(0, most).forEach(function (e) {
      var item = document.createElement("li");
      var link = document.createElement("a");
      link.href = "people/I" + e.rin + ".html";
      link.textContent = e.name;
      item.appendChild(link);
      if (e.years) item.appendChild(document.createTextNode(" (" + e.years + ")"));
      list.appendChild(item);
    });
  }
  window.kledgNames = function (list) {
    entries = list.map(function (line) {
      var f = line.split("\t");
      // The name as written, and the program's own key where it reads otherwise.
      return { name: f[0], years: f[1], rin: f[2],
               words: words_of(fold(f[0])).concat(f[3] ? words_of(f[3]) : []) };
    });
    show();
  };
  var box = document.getElementById("q");
  if (box) box.addEventListener("input", show);
})();
)JS";
}

}  // namespace kledg
