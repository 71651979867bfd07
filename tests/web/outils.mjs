// Shared by the browser tests: the built site served on 127.0.0.1 and Debian's Chromium or
// Firefox ESR, headless, with a fresh profile; both are closed by fermer().
import http from "node:http";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { before, after } from "node:test";
import puppeteer from "puppeteer-core";

const ici = path.dirname(fileURLToPath(import.meta.url));
export const racine = path.resolve(ici, "../..");
export const site = process.env.TABRELLE_SITE || path.join(racine, "build/web");
export const siteConstruit = fs.existsSync(path.join(site, "index.html"));

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".svg": "image/svg+xml", ".woff2": "font/woff2",
  ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".txt": "text/plain; charset=utf-8", ".gz": "application/gzip",
};

// The tests' hooks into the page, beside the site's own files.
const crochets = "/essais/crochets.js";

// A static server of the site on a free port of 127.0.0.1, nothing else but the hooks.
// `dossier` is the site served, `entetes` headers sent with every file; deploie(dossier)
// serves another site from then on.
export function serveur({ dossier = site, entetes = {} } = {}) {
  const requetes = [];
  const s = http.createServer((req, res) => {
    requetes.push(req.url);
    const chemin = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
    const fichier = chemin === crochets ? path.join(ici, "crochets.js")
      : path.join(dossier, chemin.endsWith("/") ? chemin + "index.html" : chemin);
    if ((!fichier.startsWith(dossier) && chemin !== crochets) || !fs.existsSync(fichier) || fs.statSync(fichier).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(fichier)] || "application/octet-stream", ...entetes });
    fs.createReadStream(fichier).pipe(res);
  });
  s.keepAliveTimeout = 100;
  return new Promise((resolve) => {
    s.listen(0, "127.0.0.1", () => {
      const url = `http://127.0.0.1:${s.address().port}/`;
      const fermer = () => new Promise((r) => { s.closeAllConnections(); s.close(() => r()); });
      resolve({ url, requetes, fermer, deploie: (autre) => { dossier = autre; } });
    });
  });
}

// The browser of the run: Debian's Chromium, or Firefox ESR (TABRELLE_NAVIGATEUR=firefox),
// which puppeteer drives through WebDriver BiDi.
export const firefox = process.env.TABRELLE_NAVIGATEUR === "firefox";
// The reason to skip a test that needs Chromium's own DevTools protocol, in Firefox.
export const seulChromium = firefox && "needs Chromium's DevTools protocol";

export async function navigateur(autres = []) {
  if (firefox) {
    const profil = fs.mkdtempSync(path.join(os.tmpdir(), "tabrelle-firefox-"));
    const browser = await puppeteer.launch({
      browser: "firefox", executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr",
      headless: true, userDataDir: profil, timeout: 60000, protocolTimeout: 120000,
      // The clipboard read without the menu Firefox shows a user first.
      extraPrefsFirefox: { "dom.events.testing.asyncClipboard": true },
    });
    const fermer = async () => {
      await browser.close().catch(() => {});
      fs.rmSync(profil, { recursive: true, force: true });
    };
    return { browser, fermer };
  }
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), "tabrelle-chromium-"));
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-default-apps",
    "--no-default-browser-check", "--metrics-recording-only", "--mute-audio",
    `--user-data-dir=${profil}`, ...autres];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args,
    userDataDir: profil, timeout: 60000, protocolTimeout: 120000,
  });
  const fermer = async () => {
    await browser.close().catch(() => {});
    fs.rmSync(profil, { recursive: true, force: true });
  };
  return { browser, fermer };
}

// Waits for the calculator of a loaded page, then adds the tests' hooks to it.
export async function prete(page) {
  await page.waitForFunction(() => document.documentElement.dataset.pret === "1", { timeout: 30000 });
  await page.addScriptTag({ url: crochets, type: "module" });
  await page.waitForFunction(() => typeof window.tabrelle.modele === "function");
}

// A page of the calculator, ready for keys.
export async function ouvre(browser, url, viewport = { width: 414, height: 740 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: "load" });
  await prete(page);
  return page;
}

// The status element's text, the result as the page shows it.
export async function statut(page) {
  return page.$eval("#valeur", (e) => e.textContent.replace(/\u00a0$/, ""));
}

// What the page shows: the status text, the sequence panel's texts and the model.
export async function lit(page) {
  return page.evaluate(() => {
    const m = window.tabrelle.modele();
    return {
      statut: document.getElementById("valeur").textContent.replace(/\u00a0$/, ""),
      dessin: m.Picture1[1].Dessin.map((i) => i.Text).join(""),
      modele: m,
    };
  });
}

// The page may read and write the clipboard (Firefox lets it by a preference of the profile).
export async function autoriseClipboard(browser, url) {
  if (firefox) return;
  await browser.defaultBrowserContext().overridePermissions(url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
}

// A tap, where the browser can make one up: Firefox headless has no touch screen to give it.
export async function tape(page, selecteur) {
  if (firefox) await page.click(selecteur);
  else await page.tap(selecteur);
}

export async function clique(page, touches) {
  for (const t of touches) await page.click(`button[data-key="${t}"]`);
}

import { spawnSync } from "node:child_process";

export const runnerNatif =
  process.env.TABRELLE_SCRIPT || path.join(racine, "build/default/runner/tabrelle-script");

// The native runner on a script: {stdout, stderr, status}.
export function natif(script) {
  const r = spawnSync(runnerNatif, [], { input: script, encoding: "utf8", timeout: 60000 });
  if (r.error) throw r.error;
  return { stdout: r.stdout, stderr: r.stderr, status: r.status };
}

// A server and a browser for the whole test file, opened before its tests and closed after
// them; a reason to skip (`passe`) leaves both unopened. Read `.serveur` and `.navigateur`
// inside the tests.
export function session(passe) {
  const ouverte = {};
  before(async () => {
    if (passe) return;
    ouverte.serveur = await serveur();
    ouverte.navigateur = await navigateur();
  });
  after(async () => {
    if (ouverte.navigateur) await ouverte.navigateur.fermer();
    if (ouverte.serveur) await ouverte.serveur.fermer();
  });
  return ouverte;
}

// What is on screen, in CSS pixels: the view, the visible keys and panels, and the element of
// each id of `ids` (null when hidden), under the same names.
export function releveBoites(page, ids) {
  return page.evaluate((ids) => {
    const boite = (el) => {
      if (!el || el.hidden || !el.getClientRects().length) return null;
      const r = el.getBoundingClientRect();
      return { l: r.left, t: r.top, r: r.right, b: r.bottom, id: el.id || el.dataset.key };
    };
    return {
      vue: { l: 0, t: 0, r: innerWidth, b: innerHeight },
      touches: [...document.querySelectorAll("button[data-key]")].map(boite).filter(Boolean),
      panneaux: [...document.querySelectorAll("#fenetre > canvas")].map(boite).filter(Boolean),
      ...Object.fromEntries(Object.entries(ids).map(([nom, id]) => [nom, boite(document.getElementById(id))])),
    };
  }, ids);
}

// Two boxes that overlap, a box inside another, half a pixel allowed.
export const seCoupent = (a, b) => a.l < b.r - 0.5 && b.l < a.r - 0.5 && a.t < b.b - 0.5 && b.t < a.b - 0.5;
export const dans = (a, v) => a.l >= v.l - 0.5 && a.t >= v.t - 0.5 && a.r <= v.r + 0.5 && a.b <= v.b + 0.5;
