// The page: builds the controls from the logic's layout, turns clicks and keys into the
// logic's events and paints the model it returns. It decides nothing the logic decides.
"use strict";
(() => {
  const fenetre = document.getElementById("fenetre");
  const statut = document.getElementById("valeur");
  const refus = document.getElementById("refus");
  const historique = document.getElementById("historique");
  let m = null;        // the WebAssembly module
  let d = null;        // the layout
  let modele = null;   // the last model painted
  let zoom = 1;        // CSS pixels per window pixel
  const panneaux = [], etiquettes = [], touches = [];
  const enfoncees = new Map();  // KeyboardEvent.code -> [KeyCode, Shift] of the press
  let pret;
  const promessePret = new Promise((r) => { pret = r; });

  const appel = (nom, ...args) => m.ccall(nom, "string", args.map((a) =>
    typeof a === "number" ? "number" : "string"), args);

  function couleur(c) {  // blue byte highest
    return `rgb(${c & 255},${(c >> 8) & 255},${(c >> 16) & 255})`;
  }
  function police(p, echelle) {  // a CSS font; echelle: CSS pixels per point
    return `${p.Italic ? "italic " : ""}${p.Bold ? "bold " : ""}${p.Size * echelle}px "${p.Name}"`;
  }
  const px = (twips) => (twips * zoom) / d.TwipsParPixel;
  function place(el, r) {
    el.style.left = px(r.Left) + "px";
    el.style.top = px(r.Top) + "px";
    el.style.width = px(r.Width) + "px";
    el.style.height = px(r.Height) + "px";
  }

  function construit() {
    fenetre.style.background = couleur(d.FondFenetre);
    d.Picture1.forEach((r, i) => {
      const c = document.createElement("canvas");
      c.id = "Picture1_" + i;
      if (i === 1) c.setAttribute("aria-label", "Calcul");
      c.addEventListener("click", (e) => { if (e.detail % 2 !== 0 || e.detail === 0) evenement("tabrelle_picture", i); });
      fenetre.append(c);
      panneaux.push(c);
    });
    const cadre = document.createElement("div");
    cadre.id = "Frame1";
    cadre.className = "cadre";
    fenetre.append(cadre);
    d.Etiquettes.forEach((e, i) => {
      const el = document.createElement("div");
      el.id = e.Name;
      el.className = "etiquette";
      if (e.Label) el.setAttribute("aria-label", e.Label);
      // The mode label, the memory sign, the approximation sign and the help have clicks.
      const clic = e.Name === "Aide" ? () => evenement("tabrelle_aide")
        : e.Name.startsWith("Label1_") ? () => evenement("tabrelle_label", Number(e.Name.slice(7)))
          : null;
      // The second click of a double click is no click of its own, as on the desktop.
      el.addEventListener("click", (ev) => { if (clic && ev.detail % 2 !== 0) clic(); });
      fenetre.append(el);
      etiquettes.push(el);
    });
    d.Touche.forEach((t, i) => {
      const b = document.createElement("button");
      b.type = "button";
      b.dataset.key = String(i);
      b.setAttribute("aria-label", t.Label);
      b.tabIndex = -1;  // the keyboard goes to the whole page, as to the desktop window
      b.style.background = couleur(d.FondTouche);
      b.addEventListener("click", () => { if (!b.hidden) evenement("tabrelle_touche", i); });
      b.addEventListener("mousedown", (ev) => ev.preventDefault());
      fenetre.append(b);
      touches.push(b);
    });
  }

  function dimensionne() {
    const w = d.Width / d.TwipsParPixel, h = d.Height / d.TwipsParPixel;
    zoom = Math.min(window.innerWidth / w, window.innerHeight / h);
    fenetre.style.width = w * zoom + "px";
    fenetre.style.height = h * zoom + "px";
    d.Picture1.forEach((r, i) => place(panneaux[i], r));
    const cadre = document.getElementById("Frame1");
    place(cadre, d.Frame1);
    cadre.style.borderWidth = "1px";
    d.Etiquettes.forEach((e, i) => { etiquettes[i].style.font = police(e.Font, (zoom * 96) / 72); });
    d.Touche.forEach((t, i) => {
      touches[i].style.font = police(t.Font, (zoom * 96) / 72);
      touches[i].style.borderWidth = "1px";
    });
    if (modele) peint(modele, null);
  }

  function peintPanneau(c, r, dessin) {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.round(px(r.Width) * ratio), h = Math.round(px(r.Height) * ratio);
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
    const ctx = c.getContext("2d");
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = couleur(d.FondPanneau);
    ctx.fillRect(0, 0, w, h);
    // Drawn in twips: the logic's positions, at any zoom and pixel ratio.
    const s = (zoom * ratio) / d.TwipsParPixel;
    ctx.setTransform(s, 0, 0, s, 0, 0);
    ctx.textBaseline = "alphabetic";
    for (const i of dessin) {
      ctx.font = police(i.Font, 20);  // 20 twips a point
      ctx.fillStyle = couleur(i.ForeColor);
      const mesure = ctx.measureText(i.Text);
      let ligne = i.CurrentY + mesure.fontBoundingBoxAscent;
      // No ink above the panel: the tall root sign is brought down, as on the desktop.
      const encre = ligne - mesure.actualBoundingBoxAscent;
      if (encre < 0) ligne -= encre;
      ctx.fillText(i.Text, i.CurrentX, ligne);
    }
  }

  const memeDessin = (a, b) => JSON.stringify(a) === JSON.stringify(b);

  function peint(n, avant) {
    n.Picture1.forEach((p, i) => {
      panneaux[i].hidden = !p.Visible;
      if (!avant || !memeDessin(avant.Picture1[i].Dessin, p.Dessin) || avant.zoom !== zoom)
        peintPanneau(panneaux[i], d.Picture1[i], p.Dessin);
    });
    document.getElementById("Frame1").hidden = !n.Frame1.Visible;
    n.Etiquettes.forEach((e, i) => {
      const el = etiquettes[i];
      el.textContent = e.Caption.replace(/\r\n?/g, "\n");
      el.hidden = !e.Visible;
      el.style.color = couleur(e.ForeColor);
      el.style.textAlign = e.Alignment === 1 ? "right" : "left";
      place(el, e);
    });
    const aide = document.getElementById("Aide");
    aide.style.background = couleur(d.FondPanneau);
    n.Touche.forEach((t, i) => {
      const b = touches[i];
      if (b.textContent !== t.Caption) b.textContent = t.Caption;
      b.hidden = !t.Visible;
      place(b, t);
    });
    n.zoom = zoom;
    modele = n;
  }

  function annonce(n, avant) {
    // A repeated result is announced too: the live region must see a change.
    const texte = n.Valeur;
    statut.textContent = statut.textContent === texte ? texte + "\u00a0" : texte;
    // A refusal is announced with its reason and hint, every time; so is a paste's hint.
    const refusee = avant && avant.ToucheRefusees !== n.ToucheRefusees;
    if (refusee || (n.Indice && (!avant || avant.Indice !== n.Indice))) {
      const dit = [refusee ? (n.Raison ? `Touche refusée : ${n.Raison}` : "Touche refusée") : "", n.Indice]
        .filter(Boolean).join(". ");
      refus.textContent = refus.textContent === dit ? dit + "\u00a0" : dit;
    }
    fenetre.title = n.Indice || "";
    // The clipboard is written only when the calculator copies (Ctrl+C, Ctrl+Shift+C).
    if (avant && avant.ClipboardWrites !== n.ClipboardWrites && navigator.clipboard)
      navigator.clipboard.writeText(n.Clipboard || "").catch(() => {});
    if (avant && avant.CopiesTableur !== n.CopiesTableur && navigator.clipboard)
      navigator.clipboard.writeText(n.CopieTableur).catch(() => {});
    historique.hidden = !n.HistoriqueVisible;
    if (n.HistoriqueVisible) historique.textContent = n.Historique.join("\n");
  }

  function evenement(nom, ...args) {
    const avant = modele;
    const n = JSON.parse(appel(nom, ...args));
    peint(n, avant);
    annonce(n, avant);
    return n;
  }

  function bits(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
  }
  // [KeyCode, Shift, whether the key is the page's rather than the browser's].
  function traduit(e) {
    return appel("tabrelle_traduit", e.key, e.code, bits(e)).split(" ").map(Number);
  }

  document.addEventListener("keydown", (e) => {
    if (!m || e.metaKey) return;
    const code = traduit(e);
    if (code[2]) e.preventDefault();
    if (e.repeat) return;  // a held key acts once, when it is let go
    enfoncees.set(e.code || e.key, code);
  });
  document.addEventListener("keyup", (e) => {
    if (!m || e.metaKey) return;
    e.preventDefault();
    const cle = e.code || e.key;
    // A release without its press acts as it is.
    const code = enfoncees.get(cle) || traduit(e);
    enfoncees.delete(cle);
    evenement("tabrelle_keyup", code[0], code[1]);
  });
  // The clipboard is read only on a paste, from the paste itself.
  document.addEventListener("paste", (e) => {
    if (!m) return;
    e.preventDefault();
    evenement("tabrelle_colle", e.clipboardData ? e.clipboardData.getData("text/plain") : "");
  });
  window.addEventListener("resize", () => { if (d) dimensionne(); });

  window.tabrelle = {
    pret: promessePret,
    // The runner: the same output and status as tabrelle-script for the same input.
    run: async (texte) => { await promessePret; return JSON.parse(appel("tabrelle_run", String(texte))); },
    modele: () => modele,
    disposition: () => d,
  };

  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});

  TabrelleModule().then(async (module) => {
    m = module;
    d = JSON.parse(appel("tabrelle_disposition"));
    // The widths are measured with the page's fonts: they must be there before the first.
    const polices = new Set([...d.Etiquettes, ...d.Touche].map((e) => police(e.Font, 1)));
    ["", "bold ", "italic ", "bold italic "].forEach((s) => {
      for (const f of ["Arial", "Times New Roman", "Symbol", "math12", "Comic Sans MS"])
        polices.add(`${s}16px "${f}"`);
    });
    await Promise.all([...polices].map((p) => document.fonts.load(p).catch(() => {})));
    construit();
    const n = JSON.parse(appel("tabrelle_demarre"));
    dimensionne();
    peint(n, null);
    statut.textContent = n.Valeur;
    window.tabrelle.pretA = performance.now();
    document.documentElement.dataset.pret = "1";
    pret();
  });
})();
