// The site of family.ged in the system chromium: a reader's walk (search, a result, the father,
// a child, back), a crawl of every page checking that each link, script, style sheet and
// pedigree resolves, html-validate on every page, axe-core on each kind of page, and
// screenshots at phone and desktop widths against golden images.
// usage: node site_test.js SITE_DIR GOLDEN_DIR NODE_MODULES OUT_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const { pathToFileURL, fileURLToPath } = require("url");

const [siteDir, goldenDir, modules, outDir] = process.argv.slice(2);
const need = (name) => require(path.join(modules, name));
const { chromium } = need("playwright-core");
const { HtmlValidate } = need("html-validate");
const axeSource = need("axe-core").source;

const update = process.env.KLEDG_UPDATE_GOLDEN === "1";
// A screenshot matches its golden image when at most this share of pixels differ by more
// than the threshold in some colour channel (text antialiasing moves a little between builds).
const kMostChangedShare = 0.01;
const kChannelThreshold = 48;

let failures = 0;
let checks = 0;
function check(ok, what) {
  checks++;
  if (!ok) {
    failures++;
    console.log("FAIL: " + what);
  }
}

const url = (rel) => pathToFileURL(path.join(siteDir, rel)).href;

async function walk(page) {
  await page.goto(url("index.html"));
  // The keyboard reaches the skip link first, and it leads to the main content.
  await page.keyboard.press("Tab");
  check((await page.evaluate(() => document.activeElement.textContent)) === "Skip to content",
        "Tab reaches the skip link first");
  await page.fill("#q", "smi");
  const names = await page.$$eval("#results a", (as) => as.map((a) => a.textContent));
  check(names.includes("George Smith") && names.includes("Zoë Smith"), "smi finds the Smiths: " + names);
  check(!names.some((n) => !/Smith/.test(n)), "smi finds only Smiths: " + names);
  check(names.includes("Living Smith") && !names.includes("Peter Smith"),
        "the living show as Living Smith: " + names);
  for (const [typed, expected] of [["zoe", "Zoë Smith"], ["dupre", "Rose Dupré"],
                                   ["ARTH", "Arthur Smith"], ["o bri", "Марта Ó Briain"],
                                   ["март", "Марта Ó Briain"]]) {
    await page.fill("#q", typed);
    const found = await page.$$eval("#results a", (as) => as.map((a) => a.textContent));
    check(found.includes(expected), `"${typed}" finds ${expected}: ${found}`);
  }
  await page.fill("#q", "smi");
  await page.click("#results a:text-is('George Smith')");
  check((await page.textContent("h1")) === "George Smith", "the result opens George Smith");
  await page.click("li:has-text('Father:') a");
  check((await page.textContent("h1")) === "William Smith", "the father is William Smith");
  await page.click(".family li a:text-is('Edith Smith')");
  check((await page.textContent("h1")) === "Edith Smith", "a child of William is Edith Smith");
  // Edith's birth is cited: the endnote links to the source's page, which names her.
  const sources = await page.$$("a[href*='sources/']");
  check(sources.length > 0, "Edith Smith's page links to a source");
  if (sources.length > 0) {
    await sources[0].click();
    check((await page.textContent("h1")) === "Baptisms of St Dunstan, Canterbury",
          "the source page opens");
    check((await page.$("a:text-is('Edith Smith')")) !== null, "the source page names Edith");
    await page.goBack();
  }
  await page.goBack();
  check((await page.textContent("h1")) === "William Smith", "back comes to William Smith");
  // Printed, a page leaves out the navigation and keeps the pedigree to the paper's width.
  await page.emulateMedia({ media: "print" });
  const printed = await page.evaluate(() => ({
    nav: getComputedStyle(document.querySelector("header nav")).display,
    chart: getComputedStyle(document.querySelector("svg.pedigree")).minWidth,
  }));
  check(printed.nav === "none" && printed.chart === "0px", "the print style: " + JSON.stringify(printed));
  await page.emulateMedia({ media: "screen" });
  // A box of the pedigree leads to that person.
  await page.click("svg.pedigree a[href='I1.html']");
  check((await page.textContent("h1")) === "Thomas Smith", "the pedigree box leads to Thomas Smith");
}

// Every page from the index on: every reference resolves to a file of the site (and its
// fragment to an element there); nothing is fetched from elsewhere.
async function crawl(page) {
  const seen = new Set();
  const queue = [url("index.html")];
  const ids = new Map();
  const idsOf = (file) => {
    if (!ids.has(file)) {
      const text = fs.readFileSync(file, "utf8");
      ids.set(file, new Set([...text.matchAll(/\sid="([^"]+)"/g)].map((m) => m[1])));
    }
    return ids.get(file);
  };
  const pages = [];
  while (queue.length > 0) {
    const at = queue.shift();
    if (seen.has(at)) continue;
    seen.add(at);
    pages.push(at);
    await page.goto(at);
    const refs = await page.evaluate(() => {
      const out = [];
      for (const e of document.querySelectorAll("a, link[href], script[src], img, [src]")) {
        const ref = e.getAttribute("href") || e.getAttribute("src");
        out.push({ tag: e.tagName, ref, inSvg: !!e.closest("svg") });
      }
      return out;
    });
    const svgs = await page.$$eval("svg.pedigree", (ss) => ss.map((s) => s.getAttribute("aria-label")));
    if (at.includes("/people/")) {
      check(svgs.length === 1 && svgs[0] && svgs[0].startsWith("Pedigree of"),
            "a person page has its labelled pedigree: " + at);
    }
    for (const { tag, ref, inSvg } of refs) {
      check(ref !== null && ref !== "", `${tag} without a reference on ${at}`);
      if (!ref) continue;
      const target = new URL(ref, at);
      check(target.protocol === "file:", `${ref} on ${at} goes outside the site`);
      if (target.protocol !== "file:") continue;
      const file = fileURLToPath(target.href.split("#")[0]);
      const ok = fs.existsSync(file) && fs.statSync(file).isFile();
      check(ok, `${ref} on ${at} does not resolve`);
      if (ok && target.hash) {
        check(idsOf(file).has(decodeURIComponent(target.hash.slice(1))),
              `${ref} on ${at}: no such fragment`);
      }
      if (ok && tag.toLowerCase() === "a" && file.endsWith(".html")) {
        const next = pathToFileURL(file).href;
        if (!seen.has(next)) queue.push(next);
      }
      if (inSvg) check(file.includes("/people/"), `${ref} in a pedigree leads to a person`);
    }
  }
  const onDisk = [];
  const list = (dir) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const p = path.join(dir, e.name);
      if (e.isDirectory()) list(p);
      else if (p.endsWith(".html")) onDisk.push(pathToFileURL(p).href);
    }
  };
  list(siteDir);
  check(onDisk.every((p) => seen.has(p)), "every page is reached by links: " +
        onDisk.filter((p) => !seen.has(p)));
  return onDisk;
}

async function validate(pages) {
  const validator = new HtmlValidate({ extends: ["html-validate:recommended"] });
  for (const p of pages) {
    const report = await validator.validateFile(fileURLToPath(p));
    for (const r of report.results) {
      for (const m of r.messages) console.log(`html-validate: ${p} ${m.line}:${m.column} ${m.ruleId} ${m.message}`);
    }
    check(report.valid, "html-validate finds no error in " + p);
  }
}

async function accessibility(page) {
  for (const rel of ["index.html", "people/I6.html", "people/I11.html", "surnames/smith.html",
                     "places/P1.html", "places.html", "sources/S1.html"]) {
    await page.goto(url(rel));
    await page.addScriptTag({ content: axeSource });
    const violations = await page.evaluate(async () => {
      const r = await window.axe.run(document, { resultTypes: ["violations"] });
      return r.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.length }));
    });
    const bad = violations.filter((v) => v.impact === "serious" || v.impact === "critical");
    check(bad.length === 0, `axe-core on ${rel}: ${JSON.stringify(bad)}`);
  }
}

// The share of pixels that differ, worked out in the browser (no image package needed).
async function changedShare(page, a, b) {
  return page.evaluate(async ([x, y, threshold]) => {
    const load = (data) => new Promise((ok, no) => {
      const img = new Image();
      img.onload = () => ok(img);
      img.onerror = no;
      img.src = "data:image/png;base64," + data;
    });
    const [ia, ib] = [await load(x), await load(y)];
    if (ia.width !== ib.width || ia.height !== ib.height) return 1;
    const pixels = (img) => {
      const c = document.createElement("canvas");
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height).data;
    };
    const [pa, pb] = [pixels(ia), pixels(ib)];
    let changed = 0;
    for (let i = 0; i < pa.length; i += 4) {
      if (Math.abs(pa[i] - pb[i]) > threshold || Math.abs(pa[i + 1] - pb[i + 1]) > threshold ||
          Math.abs(pa[i + 2] - pb[i + 2]) > threshold) changed++;
    }
    return changed / (pa.length / 4);
  }, [a.toString("base64"), b.toString("base64"), kChannelThreshold]);
}

async function screenshots(browser) {
  const blank = await browser.newPage();
  for (const [width, height] of [[375, 812], [1280, 800]]) {
    const page = await browser.newPage({ viewport: { width, height } });
    for (const [name, rel] of [["index", "index.html"], ["person", "people/I6.html"]]) {
      await page.goto(url(rel));
      // The person page whole, so the pedigree is in the picture.
      const shot = await page.screenshot({ fullPage: name === "person" });
      const file = `${name}-${width}.png`;
      fs.writeFileSync(path.join(outDir, file), shot);
      const golden = path.join(goldenDir, file);
      if (update) {
        fs.mkdirSync(goldenDir, { recursive: true });
        fs.writeFileSync(golden, shot);
        continue;
      }
      if (!fs.existsSync(golden)) {
        check(false, `no golden image ${golden} (KLEDG_UPDATE_GOLDEN=1 writes it)`);
        continue;
      }
      const share = await changedShare(blank, shot, fs.readFileSync(golden));
      check(share <= kMostChangedShare,
            `${file} differs from its golden image in ${(share * 100).toFixed(2)}% of its pixels ` +
            `(see ${path.join(outDir, file)})`);
    }
    await page.close();
  }
}

(async () => {
  const started = Date.now();
  const browser = await chromium.launch({
    executablePath: process.env.KLEDG_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--font-render-hinting=none"],
  });
  const errors = [];
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  page.setDefaultTimeout(5000);
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("requestfailed", (r) => errors.push("request failed: " + r.url()));
  try {
    await walk(page);
    const pages = await crawl(page);
    await validate(pages);
    // axe-core reads the style sheets itself, which a file:// page refuses it; those
    // refusals are axe's, not the site's, so its page is not watched for console errors.
    await accessibility(await browser.newPage());
    await screenshots(browser);
  } catch (e) {
    check(false, "the test stopped: " + (e.stack || e));
  }
  check(errors.length === 0, "no console error: " + errors.join("; "));
  await browser.close();
  const seconds = ((Date.now() - started) / 1000).toFixed(1);
  console.log(`${checks - failures} passed, ${failures} failed (${seconds} s)`);
  process.exit(failures === 0 ? 0 : 1);
})();
