// The web edition's figures in headless Chromium: ready after navigation, one key through
// the page (click to the next frame painted) at 10 and 40 tokens, and the site's size gzipped;
// with --firefox, the key through the page in Firefox ESR too.
// Run after ./scripts/web.sh build:  node bench/web/banc_page.mjs [--firefox]
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import zlib from "node:zlib";

const racine = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const outils = await import(path.join(racine, "tests/web/outils.mjs"));

function taille() {
  let brut = 0, gz = 0;
  for (const f of fs.readdirSync(outils.site, { recursive: true })) {
    const p = path.join(outils.site, f);
    if (!fs.statSync(p).isFile()) continue;
    const d = fs.readFileSync(p);
    brut += d.length;
    gz += zlib.gzipSync(d, { level: 9 }).length;
  }
  return { brut, gz };
}

// When the page was ready, by the mark it sets then.
const pretA = () => performance.getEntriesByName("tabrelle-pret")[0].startTime;
const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// Clears the calculator, then types the native benchmark's block until `jetons` tokens.
async function tapeJusqua(page, jetons) {
  await page.evaluate((jetons) => {
    const bouton = (i) => document.querySelector(`button[data-key="${i}"]`);
    bouton(4).click();  // AC
    // 12,5+(3×4²–√9)/cos30×π+7³–sin(45)+ as the native benchmark types it
    const bloc = [25, 26, 31, 21, 28, 18, 27, 23, 20, 6, 29, 5, 17, 19, 24, 7, 27, 30, 23, 10,
      28, 15, 11, 29, 8, 18, 20, 21, 19, 28];
    for (let i = 0; window.tabrelle.modele().Sequence.length < jetons; ++i) bouton(bloc[i % bloc.length]).click();
  }, jetons);
}

// "+" then ←, 300 times: each key's time from the click to its frame painted.
async function mesureTouches(page) {
  return page.evaluate(async () => {
    const bouton = (i) => document.querySelector(`button[data-key="${i}"]`);
    const peinte = () => new Promise((r) => requestAnimationFrame(() => {
      const c = new MessageChannel();
      c.port1.onmessage = r;  // runs once the frame is painted
      c.port2.postMessage(0);
    }));
    await peinte();
    const temps = [];
    for (let i = 0; i < 300; ++i) {
      for (const k of [28, 3]) {  // "+" then ←: the length stays
        const t0 = performance.now();
        bouton(k).click();
        await peinte();
        temps.push(performance.now() - t0);
      }
    }
    return temps;
  });
}

// The same wait for frames with no key: what the measure costs by itself.
async function mesureVides(page) {
  return page.evaluate(async () => {
    const peinte = () => new Promise((r) => requestAnimationFrame(() => {
      const c = new MessageChannel();
      c.port1.onmessage = r;
      c.port2.postMessage(0);
    }));
    const vides = [];
    for (let i = 0; i < 300; ++i) {
      const t0 = performance.now();
      await peinte();
      vides.push(performance.now() - t0);
    }
    return { vides, longueur: window.tabrelle.modele().Sequence.length };
  });
}

const centieme = (v, q) => [...v].sort((a, b) => a - b)[Math.floor(v.length * q)];

// Cross-origin isolated, so that Chromium's timer is not coarsened to 100 us (5 us then).
const s = await outils.serveur({
  entetes: { "Cross-Origin-Opener-Policy": "same-origin", "Cross-Origin-Embedder-Policy": "require-corp" },
});
const { browser, fermer } = await outils.navigateur(["--disable-gpu-vsync", "--disable-frame-rate-limit"]);
try {
  // Ready: a first visit in a fresh context, then visits served by the service worker.
  const premieres = [], suivantes = [];
  for (let i = 0; i < 5; ++i) {
    const contexte = await browser.createBrowserContext();
    const page = await contexte.newPage();
    await page.goto(s.url);
    await page.waitForFunction(() => document.documentElement.dataset.pret === "1");
    premieres.push(await page.evaluate(pretA));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    for (let j = 0; j < 2; ++j) {
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.pret === "1");
      suivantes.push(await page.evaluate(pretA));
    }
    await contexte.close();
  }
  const page = await outils.ouvre(browser, s.url, { width: 414, height: 740 });
  // Chromium's own count of the renderer's main thread over the keys: where a key's time goes.
  const cdp = await page.target().createCDPSession();
  await cdp.send("Performance.enable");
  const metriques = async () =>
    Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((x) => [x.name, x.value]));
  const touches = {};
  for (const jetons of [10, 40]) {
    await tapeJusqua(page, jetons);
    const avant = await metriques();
    touches[jetons] = await mesureTouches(page);
    const apres = await metriques();
    const parTouche = (nom) => ((apres[nom] - avant[nom]) * 1e6) / touches[jetons].length;
    const fil = Object.fromEntries(["Task", "Script", "Layout", "RecalcStyle"].map((n) => [n, parTouche(n + "Duration")]));
    touches[jetons] = { ...(await mesureVides(page)), temps: touches[jetons] };
    touches[jetons].fil = fil;
  }
  const t = taille();
  console.log(`ready after navigation, first visit: median ${mediane(premieres).toFixed(1)} ms (max ${Math.max(...premieres).toFixed(1)})`);
  console.log(`ready after navigation, from the service worker: median ${mediane(suivantes).toFixed(1)} ms (max ${Math.max(...suivantes).toFixed(1)})`);
  for (const r of Object.values(touches))
    console.log(`one key through the page at ${r.longueur} tokens: median ${(mediane(r.temps) * 1000).toFixed(0)} us, 90th percentile ${([...r.temps].sort((a, b) => a - b)[Math.floor(r.temps.length * 0.9)] * 1000).toFixed(0)} us; a frame with no key ${(mediane(r.vides) * 1000).toFixed(0)} us; main thread per key ${Object.entries(r.fil).map(([n, v]) => `${n} ${v.toFixed(0)}`).join(", ")} us`);
  console.log(`site: ${(t.brut / 1024).toFixed(1)} KiB, ${(t.gz / 1024).toFixed(1)} KiB gzipped`);
} finally {
  await fermer();
}

// Firefox ESR through WebDriver BiDi, its timer at full precision and its frames as soon as
// they are ready (no 60 Hz), as Chromium's above; no main-thread counters.
if (process.argv.includes("--firefox")) {
  const puppeteer = createRequire(path.join(racine, "tests/web/package.json"))("puppeteer-core");
  const ff = await puppeteer.launch({
    browser: "firefox", executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr", headless: true,
    extraPrefsFirefox: { "privacy.reduceTimerPrecision": false, "layout.frame_rate": 0 }, timeout: 60000,
  });
  try {
    const page = await ff.newPage();
    await page.setViewport({ width: 414, height: 740 });
    await page.goto(s.url, { waitUntil: "load" });
    await outils.prete(page);
    for (const jetons of [10, 40]) {
      await tapeJusqua(page, jetons);
      const temps = await mesureTouches(page);
      const r = { ...(await mesureVides(page)), temps };
      console.log(`Firefox: one key through the page at ${r.longueur} tokens: median ${(mediane(r.temps) * 1000).toFixed(0)} us, 90th percentile ${(centieme(r.temps, 0.9) * 1000).toFixed(0)} us; a frame with no key ${(mediane(r.vides) * 1000).toFixed(0)} us`);
    }
  } finally {
    await ff.close();
  }
}
await s.fermer();
