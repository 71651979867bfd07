// The page in headless Chromium: real clicks and key events, read back from the status
// element and the drawn panels, compared with the native runner on the same keys.
import { test } from "node:test";
import assert from "node:assert/strict";
import { serveur, session, ouvre, prete, lit, statut, clique, natif, siteConstruit, autoriseClipboard, seulChromium, firefox } from "./outils.mjs";

const passe = !siteConstruit && "the site is not built (./scripts/web.sh build)";
const ouverte = session(passe);

// What the desktop's result panel says, from a native dump.
function valeurNative(dump) {
  const parties = [];
  if (dump.Label1[2].Visible) parties.push(dump.Label1[2].Caption.trim());
  for (const e of dump.LblEcran) if (e.Visible) parties.push(e.Caption.trim());
  return parties.join(" ");
}

const clics = [
  { nom: "priorities", touches: [26, 28, 27, 23, 20, 33] },
  { nom: "root and square", touches: [5, 17, 33, 6, 33] },
  { nom: "cosine of 60", touches: [7, 22, 30, 33] },
  { nom: "a division with a long result", touches: [25, 24, 27, 33] },
  { nom: "parentheses and pi", touches: [18, 26, 28, 10, 19, 23, 27, 33] },
  { nom: "memory", touches: [15, 0, 4, 2, 28, 25, 33] },
  { nom: "scientific writing", touches: [25, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 23, 17, 17, 33] },
  { nom: "a refused key", touches: [28, 28, 19, 26] },
  { nom: "a long sequence that scrolls", touches: Array(12).fill([26, 31, 21, 28]).flat() },
  { nom: "division by zero", touches: [25, 24, 30, 33] },
];

for (const c of clics) {
  test(`clicks: ${c.nom}`, { skip: passe }, async () => {
    const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
    await clique(page, c.touches);
    const vu = await lit(page);
    const n = natif(c.touches.map((t) => `key ${t}`).join("\n") + "\ndump\n");
    assert.equal(n.status, 0);
    const dump = JSON.parse(n.stdout);
    assert.equal(vu.statut, valeurNative(dump));
    assert.equal(vu.modele.Sequence, dump.Sequence);
    assert.equal(vu.dessin, dump.Drawing.map((i) => i.Text).join(""));
    for (let i = 0; i < 36; ++i) assert.equal(vu.modele.Touche[i].Visible, dump.Touche[i].Visible, `key ${i}`);
    assert.equal(vu.modele.Etiquettes[7].Visible, dump.LblAutorise.Visible, "refusal dash");
    // The buttons and labels on screen are the model's.
    const ecran = await page.evaluate(() => ({
      dash: document.getElementById("LblAutorise").hidden,
      principal: window.tabrelle.ecrites().LblEcran_0,
      cachees: [...document.querySelectorAll("button[data-key]")].filter((b) => b.hidden).map((b) => Number(b.dataset.key)),
    }));
    assert.equal(ecran.dash, !dump.LblAutorise.Visible);
    assert.equal(ecran.principal, dump.LblEcran[0].Caption);
    assert.deepEqual(ecran.cachees, dump.Touche.flatMap((t, i) => (t.Visible ? [] : [i])));
    await page.close();
  });
}

test("clicks: the contract's example shows 14", { skip: passe }, async () => {
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  await clique(page, [26, 28, 27, 23, 20, 33]);
  const vu = await lit(page);
  assert.equal(vu.statut, "14");
  assert.equal(vu.modele.Etiquettes[0].ForeColor, 0x400000);
  await page.close();
});

// The numeric keypad with Num Lock on, which puppeteer's keyboard does not give: its digits
// and decimal key as Chromium gets them from the system.
const pave = { Numpad0: "0", Numpad1: "1", Numpad2: "2", Numpad3: "3", Numpad4: "4", Numpad5: "5",
  Numpad6: "6", Numpad7: "7", Numpad8: "8", Numpad9: "9", NumpadDecimal: "," };
async function appuie(page, k) {
  if (!(k in pave)) return page.keyboard.press(k);
  const client = await page.createCDPSession();
  const code = k === "NumpadDecimal" ? 110 : 96 + Number(pave[k]);
  const e = { key: pave[k], code: k, windowsVirtualKeyCode: code, location: 3 };
  await client.send("Input.dispatchKeyEvent", { type: "keyDown", text: pave[k], ...e });
  await client.send("Input.dispatchKeyEvent", { type: "keyUp", ...e });
  await client.detach();
}

// Typed keys against the clicks they stand for.
const frappes = [
  { nom: "characters", touches: ["2", "+", "3", "*", "4", "="], clics: [26, 28, 27, 23, 20, 33] },
  { nom: "numeric keypad", pave: true, touches: ["Numpad1", "NumpadAdd", "Numpad2", "NumpadMultiply", "Numpad3", "NumpadEnter"], clics: [25, 28, 26, 23, 27, 33] },
  { nom: "keypad decimal is the comma", pave: true, touches: ["Numpad1", "NumpadDecimal", "Numpad5", "NumpadSubtract", "Numpad7", "NumpadDivide", "Numpad4", "Enter"], clics: [25, 31, 21, 29, 15, 24, 20, 33] },
  { nom: "comma and backspace", touches: ["1", ",", "2", "5", "Backspace", "Enter"], clics: [25, 31, 26, 21, 3, 33] },
  { nom: "parentheses", touches: ["(", "1", "+", "2", ")", "/", "3", "Enter"], clics: [18, 25, 28, 26, 19, 24, 27, 33] },
];

for (const f of frappes) {
  test(`keys: ${f.nom}`, { skip: passe || (f.pave && seulChromium) }, async () => {
    const tape = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
    for (const k of f.touches) await appuie(tape, k);
    const clique_ = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
    await clique(clique_, f.clics);
    const a = await lit(tape), b = await lit(clique_);
    assert.notEqual(b.modele.Sequence, "");
    assert.equal(a.modele.Sequence, b.modele.Sequence);
    assert.equal(a.statut, b.statut);
    assert.equal(a.dessin, b.dessin);
    await tape.close();
    await clique_.close();
  });
}

for (const aide of [["F1"], ["Shift", "?"]]) {
  test(`keys: ${aide.at(-1)} opens the help, a click closes it`, { skip: passe }, async () => {
    const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
    const visible = () => page.evaluate(() => {
      const a = document.getElementById("Aide");
      return { modele: window.tabrelle.modele().Etiquettes[8].Visible, ecran: !a.hidden && a.getClientRects().length > 0 };
    });
    assert.deepEqual(await visible(), { modele: false, ecran: false });
    if (aide.length === 1) await page.keyboard.press(aide[0]);
    else await page.keyboard.type("?");
    assert.deepEqual(await visible(), { modele: true, ecran: true });
    const texte = await page.$eval("#Aide", (a) => a.textContent);
    const n = JSON.parse(natif("keyup 112 0\ndump\n").stdout);
    assert.equal(texte, n.Aide.Caption.replace(/\r\n?/g, "\n"));
    await page.click("#Aide");
    assert.deepEqual(await visible(), { modele: false, ecran: false });
    await page.close();
  });
}

test("Ctrl+C writes the shown value to the clipboard, nothing before", { skip: passe }, async () => {
  await autoriseClipboard(ouverte.navigateur.browser, ouverte.serveur.url);
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  await page.bringToFront();
  await page.evaluate(() => navigator.clipboard.writeText("avant"));
  await clique(page, [25, 31, 21, 23, 26, 33]);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "avant");
  await page.keyboard.down("Control");
  await page.keyboard.press("c");
  await page.keyboard.up("Control");
  await page.waitForFunction(() => window.tabrelle.modele().ClipboardWrites > 0);
  const attendu = await page.evaluate(() => window.tabrelle.modele().Clipboard);
  const n = JSON.parse(natif("key 25\nkey 31\nkey 21\nkey 23\nkey 26\nkey 33\nkeyup 67 2\ndump\n").stdout);
  assert.equal(attendu, n.Clipboard);
  await page.waitForFunction((t) => navigator.clipboard.readText().then((v) => v === t), {}, attendu);
  await page.close();
});

test("the status element is a polite live region holding the result", { skip: passe || seulChromium }, async () => {
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  await clique(page, [25, 24, 27, 33]);
  const client = await page.createCDPSession();
  const { nodes } = await client.send("Accessibility.getFullAXTree");
  const statut = nodes.find((n) => n.role && n.role.value === "status");
  assert.ok(statut, "no status node");
  const prop = (n, nom) => (n.properties || []).find((p) => p.name === nom)?.value.value;
  assert.equal(prop(statut, "live"), "polite");
  const texte = (await lit(page)).statut;
  assert.match(texte, /^≈ 0,333 3/);
  const enfants = nodes.filter((n) => (statut.childIds || []).includes(n.nodeId));
  assert.ok(enfants.some((e) => (e.name?.value || "").startsWith(texte)), JSON.stringify(enfants.map((e) => e.name)));
  // The keys are buttons named as on the desktop.
  const boutons = nodes.filter((n) => n.role?.value === "button").map((n) => n.name?.value);
  for (const nom of ["Racine carrée", "Entrée, résultat", "Sept", "Virgule"]) assert.ok(boutons.includes(nom), nom);
  // With the desktop's descriptions, which end with the shortcut.
  const racine = nodes.find((n) => n.role?.value === "button" && n.name?.value === "Racine carrée");
  assert.match(racine.description?.value || "", /Page suivante$/);
  assert.equal(await page.$eval('button[data-key="12"]', (b) => b.title), "Acs — cosinus inverse, en degrés (Alt+C)");
  await page.close();
});

test("works by touch, with no double-tap zoom on the keys", { skip: passe || (firefox && "Firefox headless has no touch screen") }, async () => {
  const page = await ouverte.navigateur.browser.newPage();
  await page.setViewport({ width: 768, height: 1024, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  await page.goto(ouverte.serveur.url);
  await prete(page);
  for (const t of [26, 28, 27, 33]) await page.tap(`button[data-key="${t}"]`);
  assert.equal(await statut(page), "5");
  const actions = await page.$$eval("button[data-key]", (bs) => [...new Set(bs.map((b) => getComputedStyle(b).touchAction))]);
  assert.deepEqual(actions, ["manipulation"]);
  await page.close();
});

for (const v of [{ width: 360, height: 640, deviceScaleFactor: 3 }, { width: 1024, height: 768, deviceScaleFactor: 1 }, { width: 1920, height: 1080, deviceScaleFactor: 1.5 }]) {
  test(`fills ${v.width}×${v.height} at the largest zoom that leaves the hint its room, sharp`, { skip: passe }, async () => {
    const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url, v);
    const r = await page.evaluate(() => {
      const f = document.getElementById("fenetre").getBoundingClientRect();
      const c = document.getElementById("Picture1_1");
      const cr = c.getBoundingClientRect();
      const indice = window.tabrelle.plan().indice;
      return { w: f.width, h: f.height, l: f.left, t: f.top, cw: c.width, crw: cr.width, dpr: devicePixelRatio,
        basIndice: indice.top + indice.height };
    });
    assert.ok(r.w <= v.width + 0.5 && r.h <= v.height + 0.5 && r.l >= -0.5 && r.t >= -0.5, JSON.stringify(r));
    // The window fills the screen's width or height, or its top and the hint its bottom.
    assert.ok(Math.abs(r.w - v.width) < 1 || Math.abs(r.h - v.height) < 1 ||
      (Math.abs(r.t) < 0.5 && v.height - r.basIndice < 8), JSON.stringify(r));
    assert.ok(Math.abs(r.w / r.h - 2070 / 3720) < 0.01);
    assert.ok(Math.abs(r.cw - r.crw * r.dpr) <= 1, JSON.stringify(r));
    await page.close();
  });
}

test("no request leaves for anything but the site's own files", { skip: passe }, async () => {
  const page = await ouverte.navigateur.browser.newPage();
  const ailleurs = [];
  page.on("request", (r) => { if (!r.url().startsWith(ouverte.serveur.url)) ailleurs.push(r.url()); });
  await page.goto(ouverte.serveur.url);
  await page.waitForFunction(() => document.documentElement.dataset.pret === "1");
  const resultat = await page.evaluate(async () => {
    const refus = new Promise((r) => document.addEventListener("securitypolicyviolation", (e) => r(e.violatedDirective), { once: true }));
    try { await fetch("http://127.0.0.2:9/"); return "sent"; } catch { return await refus; }
  });
  assert.equal(resultat, "connect-src");
  assert.deepEqual(ailleurs, []);
  // The page offers the runner alone; what the tests read comes with their hooks.
  assert.deepEqual(await page.evaluate(() => Object.keys(window.tabrelle).sort()), ["pret", "run"]);
  await page.close();
});

test("a reload with the network cut still works", { skip: passe }, async () => {
  const propre = await serveur();
  const page = await ouverte.navigateur.browser.newPage();
  await page.goto(propre.url);
  await page.waitForFunction(() => document.documentElement.dataset.pret === "1");
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  await propre.fermer();
  const avant = propre.requetes.length;
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => document.documentElement.dataset.pret === "1", { timeout: 30000 });
  await clique(page, [15, 28, 26, 33]);
  assert.equal(await statut(page), "9");
  const r = await page.evaluate(() => window.tabrelle.run("key 26\ndump\n"));
  assert.equal(r.status, 0);
  assert.equal(propre.requetes.length, avant);
  await page.close();
});

test("the about page gives the licence and the source; the licence stays readable offline", { skip: passe }, async () => {
  const propre = await serveur();
  const page = await ouverte.navigateur.browser.newPage();
  try {
    await page.goto(propre.url);
    await page.waitForFunction(() => document.documentElement.dataset.pret === "1");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await Promise.all([page.waitForNavigation(), page.click("#a-propos")]);
    const liens = await page.$$eval("a", (as) => as.map((a) => a.getAttribute("href")));
    assert.ok(liens.includes("LICENSE.txt"), liens.join(" "));
    const source = liens.find((l) => /^tabrelle-[0-9.]+-source\.tar\.gz$/.test(l));
    assert.ok(source, liens.join(" "));
    assert.match(await page.$eval("main", (m) => m.textContent), /GPL-3\.0-or-later/);
    // The archive is served, gzip, though not kept offline.
    const archive = new Uint8Array(await (await fetch(new URL(source, propre.url))).arrayBuffer());
    assert.deepEqual([...archive.slice(0, 2)], [0x1f, 0x8b]);
    await propre.fermer();
    await page.reload({ waitUntil: "load" });
    assert.match(await page.$eval("main", (m) => m.textContent), /GPL-3\.0-or-later/);
    await page.goto(new URL("LICENSE.txt", propre.url).href, { waitUntil: "load" });
    assert.match(await page.$eval("body", (b) => b.textContent), /GNU GENERAL PUBLIC LICENSE\s+Version 3/);
  } finally {
    await page.close();
    await propre.fermer();
  }
});

test("a refused key is announced with its reason", { skip: passe }, async () => {
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  await clique(page, [25, 28]);
  const avant = await page.$eval("#annonce", (r) => r.textContent);
  await clique(page, [28]);
  const n = await lit(page);
  assert.ok(n.modele.ToucheRefusees > 0);
  const dit = await page.$eval("#annonce", (r) => r.textContent);
  assert.notEqual(dit, avant);
  assert.ok(dit.startsWith(n.modele.Raison), dit);
  assert.notEqual(n.modele.Raison, "");
  // The hint is shown until a key is accepted, and lets the taps through to the keys.
  const vu = await page.$eval("#indice", (e) => ({ cache: e.hidden, texte: e.textContent, tap: getComputedStyle(e).pointerEvents }));
  assert.deepEqual(vu, { cache: false, texte: n.modele.Indice, tap: "none" });
  assert.notEqual(n.modele.Indice, "");
  await clique(page, [26]);
  assert.equal(await page.$eval("#indice", (e) => e.hidden), (await lit(page)).modele.Indice === "");
  await page.close();
});

test("the result and the reading of the calculation are announced in the desktop's words", { skip: passe }, async () => {
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  await clique(page, [25, 24, 27, 33]);
  const dit = await page.$eval("#annonce", (a) => a.textContent);
  assert.match(dit, /environ 0,333/);
  await page.keyboard.press("F2");
  const calcul = await page.$eval("#annonce", (a) => a.textContent);
  assert.notEqual(calcul, dit);
  assert.equal(calcul, "1 divisé par 3 égale environ 0,3333333");
  await page.close();
});

test("paste, spreadsheet copy and history, as on the desktop", { skip: passe }, async () => {
  await autoriseClipboard(ouverte.navigateur.browser, ouverte.serveur.url);
  const clics = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  await clique(clics, [25, 26, 31, 21, 24, 20]);
  // The clipboard answers the page in front only.
  const colle = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  await colle.bringToFront();
  await colle.evaluate(() => navigator.clipboard.writeText("12,5÷4"));
  await colle.keyboard.down("Control");
  await colle.keyboard.press("KeyV", { commands: ["Paste"] });
  await colle.keyboard.up("Control");
  assert.equal((await lit(colle)).modele.Sequence, (await lit(clics)).modele.Sequence);
  await clique(colle, [33]);
  // The window's shortcuts act on the press, before the key is let go.
  const presse = (t) => colle.waitForFunction((t) => navigator.clipboard.readText().then((v) => v === t), {}, t);
  await colle.keyboard.down("Control");
  await colle.keyboard.down("Shift");
  await colle.keyboard.down("KeyC");
  await presse("3,125");
  await colle.keyboard.up("KeyC");
  await colle.keyboard.up("Shift");
  assert.equal(await colle.$eval("#historique", (h) => h.hidden), true);
  await colle.keyboard.down("KeyH");
  const h = await colle.$eval("#historique", (e) => ({ cache: e.hidden, lignes: [...e.children].map((l) => l.textContent) }));
  assert.deepEqual(h, { cache: false, lignes: ["12,5÷4 = 3,125"] });
  await colle.keyboard.up("KeyH");
  await colle.keyboard.up("Control");
  // A click on a line copies it, as in the window's history.
  await colle.click("#historique > div");
  await presse("12,5÷4 = 3,125");
  assert.equal((await lit(colle)).modele.Sequence, "12,5/4=", "the click is no key");
  await colle.close();
  await clics.close();
});

// Each answer leaves out the parts of the model that did not change: the page's model, kept
// from them, is the logic's whole model after each event that changes those parts.
test("the model the page keeps from the answers is the logic's whole model", { skip: passe }, async () => {
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  const compare = async (quoi) => {
    const { garde, entier } = await page.evaluate(() => {
      const sans = ({ plan, Annonces, PressePapiers, ...m }) => m;  // eslint-disable-line no-unused-vars
      return { garde: sans(window.tabrelle.modele()), entier: sans(window.tabrelle.modeleEntier()) };
    });
    assert.deepEqual(garde, entier, quoi);
  };
  const ctrl = async (k) => {
    await page.keyboard.down("Control");
    await page.keyboard.press(k);
    await page.keyboard.up("Control");
  };
  const etapes = [
    ["a calculation", () => clique(page, [26, 28, 27, 23, 20, 33])],
    ["a sequence that scrolls", () => clique(page, Array(12).fill([26, 31, 21, 28]).flat())],
    ["its scroll key", () => clique(page, [34])],
    ["← after it", () => clique(page, [3])],
    ["the mode", () => page.click("#Label1_0")],
    ["the help", () => page.keyboard.press("F1")],
    ["the help closed", () => page.click("#Aide")],
    ["a refused key", () => clique(page, [4, 28, 28])],
    ["the history", () => ctrl("KeyH")],
    ["a calculation under the history", () => clique(page, [4, 25, 24, 27, 33])],
    ["the history closed", () => ctrl("KeyH")],
    ["the exact value", () => page.keyboard.press("KeyF")],
    ["a fraction", () => clique(page, [4, 27, 24, 20, 28, 21, 24, 22, 33])],
    ["the exact value hidden", () => page.keyboard.press("KeyF")],
    ["typed keys", () => page.keyboard.type("7*8=")],
  ];
  await compare("at the start");
  for (const [quoi, fait] of etapes) {
    await fait();
    await compare(quoi);
  }
  await page.close();
});

test("installs as an app: a manifest with the icon, no installability error", { skip: passe || seulChromium }, async () => {
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  const client = await page.createCDPSession();
  const manifeste = await client.send("Page.getAppManifest");
  assert.deepEqual(manifeste.errors, []);
  const m = JSON.parse(manifeste.data);
  assert.equal(m.name, "Tabrelle");
  assert.ok(m.icons.some((i) => i.src === "tabrelle.svg"));
  const { installabilityErrors } = await client.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  await page.close();
});

test("a double click on the mode label switches the writing once, as on the desktop", { skip: passe }, async () => {
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  await clique(page, [25, 24, 27, 33]);
  const avant = await page.$eval("#Label1_0", (e) => e.textContent);
  await page.click("#Label1_0", { count: 2 });
  const une = JSON.parse(natif("key 25\nkey 24\nkey 27\nkey 33\nlabel 0\ndump\n").stdout);
  const apres = await lit(page);
  assert.notEqual(une.Label1[0].Caption, avant);
  assert.equal(apres.modele.Etiquettes[4].Caption, une.Label1[0].Caption);
  assert.equal(apres.statut, [une.Label1[2], ...une.LblEcran].filter((e) => e.Visible).map((e) => e.Caption.trim()).join(" "));
  await page.close();
});
