// The page: builds the controls from the logic's layout, turns clicks and keys into the
// logic's events and paints the model it returns. It decides nothing the logic decides.
"use strict";
(() => {
  const fenetre = document.getElementById("fenetre");
  const statut = document.getElementById("valeur");
  const annonceur = document.getElementById("annonce");
  const historique = document.getElementById("historique");
  const indice = document.getElementById("indice");
  let m = null;        // the WebAssembly module
  let d = null;        // the layout
  let modele = null;   // the last model painted
  let zoom = 1;        // CSS pixels per window pixel
  const panneaux = [], etiquettes = [], touches = [];
  const cotes = [];    // each label's [left-aligned, right-aligned] text boxes
  const enfoncees = new Map();  // KeyboardEvent.code -> [KeyCode, Shift] of the press
  let pret;
  const promessePret = new Promise((r) => { pret = r; });

  const appel = (nom, ...args) => m.ccall(nom, "string", args.map((a) =>
    typeof a === "number" ? "number" : "string"), args);

  function couleur(c) {  // blue byte highest
    return `rgb(${c & 255},${(c >> 8) & 255},${(c >> 16) & 255})`;
  }
  function police(p, echelle) {  // a CSS font; echelle: CSS pixels per point
    return `${p.Italic ? "italic " : ""}${p.Bold ? "bold " : ""}${p.Size * echelle}px "${p.Family}"`;
  }
  const px = (twips) => (twips * zoom) / d.TwipsParPixel;
  function place(el, r) {
    el.style.left = px(r.Left) + "px";
    el.style.top = px(r.Top) + "px";
    el.style.width = px(r.Width) + "px";
    el.style.height = px(r.Height) + "px";
  }

  // The second click of a double click is no click of its own, as on the desktop; a click
  // without a count (from assistive software) is one.
  const unClic = (ev) => ev.detail % 2 === 1 || ev.detail === 0;

  function construit() {
    fenetre.style.background = couleur(d.FondFenetre);
    d.Picture1.forEach((r, i) => {
      const c = document.createElement("canvas");
      c.id = "Picture1_" + i;
      if (i === 1) c.setAttribute("aria-label", "Calcul");
      c.addEventListener("click", (ev) => { if (unClic(ev)) evenement("tabrelle_picture", i); });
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
      // The mode label, the memory sign, the approximation sign and the help have clicks.
      const clic = e.Name === "Aide" ? () => evenement("tabrelle_aide")
        : e.Name.startsWith("Label1_") ? () => evenement("tabrelle_label", Number(e.Name.slice(7)))
          : null;
      el.addEventListener("click", (ev) => { if (clic && unClic(ev)) clic(); });
      const paire = [document.createElement("div"), document.createElement("div")];
      paire[1].className = "droite";
      el.append(...paire);
      cotes.push(paire);
      fenetre.append(el);
      etiquettes.push(el);
    });
    d.Touche.forEach((t, i) => {
      const b = document.createElement("button");
      b.type = "button";
      b.dataset.key = String(i);
      b.setAttribute("aria-label", t.Label);
      b.setAttribute("aria-description", t.Description);
      b.title = t.Tooltip;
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
    const f = fenetre.getBoundingClientRect(), c = panneaux[0].getBoundingClientRect();
    coins = { fx: f.left, fy: f.top, cx: c.left, cy: c.top };
    lignes.clear();  // the fonts of the last zoom are not used again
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

  // The ascent and ink top of a text in the font set on ctx, kept: a key redraws the same few.
  const encres = new Map();
  function mesureEncre(ctx, fonte, texte) {
    const cle = fonte + "|" + texte;
    let m = encres.get(cle);
    if (!m) {
      const t = ctx.measureText(texte);
      m = { fontBoundingBoxAscent: t.fontBoundingBoxAscent, actualBoundingBoxAscent: t.actualBoundingBoxAscent };
      if (encres.size > 2000) encres.clear();
      encres.set(cle, m);
    }
    return m;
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
    // Setting a font is costly: only when it changes from one text to the next.
    let fonte = "", encre = -1;
    for (const i of dessin) {
      const f = police(i.Font, 20);  // 20 twips a point
      if (f !== fonte) ctx.font = fonte = f;
      if (i.ForeColor !== encre) ctx.fillStyle = couleur((encre = i.ForeColor));
      const mesure = mesureEncre(ctx, fonte, i.Text);
      let ligne = i.CurrentY + mesure.fontBoundingBoxAscent;
      // No ink above the panel: the tall root sign is brought down, as on the desktop.
      const haut = ligne - mesure.actualBoundingBoxAscent;
      if (haut < 0) ligne -= haut;
      ctx.fillText(i.Text, i.CurrentX, ligne);
    }
  }

  // The result panel's labels are drawn on its canvas: a DOM text that changes at each key
  // costs the frame more than the canvas repaint. Their elements stay, empty, for clicks.
  const surPanneau = new Set(["LblEcran_0", "LblEcran_1", "LblEcran_2", "LblEcran_3", "Label1_2"]);
  const ecrites = {};  // each such label's text at the last repaint (drawn if visible), for the tests
  // Where the DOM puts a line's baseline and the next line in a label of this font, measured
  // once a font: the canvas then writes where the label would.
  const lignes = new Map();
  let coins = { fx: 0, fy: 0, cx: 0, cy: 0 };  // the window's and the result canvas's corners in the page
  function ligne(fonte) {
    let l = lignes.get(fonte);
    if (!l) {
      const boite = document.createElement("div"), pied = document.createElement("span");
      boite.style.cssText = "position:absolute;visibility:hidden;white-space:pre;line-height:normal;left:0;top:0";
      boite.style.font = fonte;
      pied.style.cssText = "display:inline-block;width:0;height:0";
      boite.append("x", pied);
      document.body.append(boite);
      const b = boite.getBoundingClientRect();
      l = { base: pied.getBoundingClientRect().top - b.top, pas: b.height };
      boite.remove();
      lignes.set(fonte, l);
    }
    return l;
  }

  function peintEtiquettes(c, r, n) {
    const ctx = c.getContext("2d"), ratio = window.devicePixelRatio || 1;
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);  // CSS pixels from the panel's corner
    ctx.textBaseline = "alphabetic";
    ctx.textAlign = "left";
    n.Etiquettes.forEach((e, i) => {
      const nom = d.Etiquettes[i].Name;
      if (!surPanneau.has(nom)) return;
      ecrites[nom] = e.Caption;
      if (!e.Visible || !e.Caption) return;
      const fonte = police(d.Etiquettes[i].Font, (zoom * 96) / 72);
      // The canvas's bitmap starts on a whole CSS pixel of the page, the DOM's text at any
      // fraction; its baselines fall on whole CSS pixels of the page, the canvas's on its own.
      const gaucheToile = Math.round(coins.cx);
      const x = px(e.Left) + coins.fx - gaucheToile, y = px(e.Top) - px(r.Top), w = px(e.Width);
      const l = ligne(fonte);
      const base = (k) => Math.round(coins.fy + px(e.Top) + l.base + k * l.pas) - Math.round(coins.cy);
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, px(e.Height));  // the label's overflow is hidden
      ctx.clip();
      ctx.font = fonte;
      ctx.fillStyle = couleur(e.ForeColor);
      e.Caption.split(/\r\n?|\n/).forEach((t, k) => {
        // A line wider than its box starts at the left, as the DOM's right alignment does.
        const large = e.Alignment === 1 ? ctx.measureText(t).width : 0;
        const gauche = e.Alignment === 1 && large <= w ? x + w - large : x;
        ctx.fillText(t, gauche, base(k));
      });
      ctx.restore();
    });
  }
  const memeEtiquettes = (a, b) => a.Etiquettes.every((x, i) => {
    const y = b.Etiquettes[i];
    return !surPanneau.has(d.Etiquettes[i].Name) || (x.Caption === y.Caption &&
      x.Alignment === y.Alignment && x.Visible === y.Visible && x.ForeColor === y.ForeColor && memePlace(x, y));
  });

  const memeDessin = (a, b) => a.length === b.length && a.every((x, i) => {
    const y = b[i];
    return x.Text === y.Text && x.CurrentX === y.CurrentX && x.CurrentY === y.CurrentY &&
      x.ForeColor === y.ForeColor && x.Font.Family === y.Font.Family && x.Font.Size === y.Font.Size &&
      x.Font.Bold === y.Font.Bold && x.Font.Italic === y.Font.Italic;
  });
  const memePlace = (a, b) => a.Left === b.Left && a.Top === b.Top && a.Width === b.Width && a.Height === b.Height;

  // Only what changed since the last model is touched, so that a key costs little.
  function peint(n, avant) {
    const tout = !avant || avant.zoom !== zoom;
    n.Picture1.forEach((p, i) => {
      if (tout || avant.Picture1[i].Visible !== p.Visible) panneaux[i].hidden = !p.Visible;
      if (tout || !memeDessin(avant.Picture1[i].Dessin, p.Dessin) || (i === 0 && !memeEtiquettes(avant, n))) {
        peintPanneau(panneaux[i], d.Picture1[i], p.Dessin);
        if (i === 0) peintEtiquettes(panneaux[i], d.Picture1[i], n);
      }
    });
    if (tout || avant.Frame1.Visible !== n.Frame1.Visible)
      document.getElementById("Frame1").hidden = !n.Frame1.Visible;
    n.Etiquettes.forEach((e, i) => {
      const a = tout ? null : avant.Etiquettes[i], el = etiquettes[i];
      if (surPanneau.has(d.Etiquettes[i].Name)) {
        if (!a || a.Visible !== e.Visible) el.hidden = !e.Visible;
        if (!a || !memePlace(a, e)) place(el, e);
        return;
      }
      // The text moves to the box of its alignment: a new text-align would style, lay out
      // and layerize the whole window again, a new text only its own box.
      if (!a || a.Caption !== e.Caption || a.Alignment !== e.Alignment) {
        const droite = e.Alignment === 1 ? 1 : 0;
        const dans = cotes[i][droite], hors = cotes[i][1 - droite];
        const texte = e.Caption.replace(/\r\n?/g, "\n");
        if (dans.textContent !== texte) dans.textContent = texte;
        if (hors.firstChild) hors.textContent = "";
      }
      if (!a || a.Visible !== e.Visible) el.hidden = !e.Visible;
      if (!a || a.ForeColor !== e.ForeColor) el.style.color = couleur(e.ForeColor);
      if (!a || !memePlace(a, e)) place(el, e);
    });
    if (tout) document.getElementById("Aide").style.background = couleur(d.FondPanneau);
    for (const [id, texte] of Object.entries(n.Infobulles)) {
      const el = document.getElementById(id);
      if (el.title !== texte) el.title = texte;
    }
    n.Touche.forEach((t, i) => {
      const a = tout ? null : avant.Touche[i], b = touches[i];
      if (!a || a.Caption !== t.Caption) b.textContent = t.Caption;
      if (!a || a.Visible !== t.Visible) b.hidden = !t.Visible;
      if (!a || !memePlace(a, t)) place(b, t);
    });
    n.zoom = zoom;
    modele = n;
  }

  function annonce(n, avant) {
    // A repeated result is announced too: the live region must see a change.
    const texte = n.Valeur;
    statut.textContent = statut.textContent === texte ? texte + "\u00a0" : texte;
    // What the desktop says after the event, in its words, then the hint when the logic shows it
    // anew (a new refusal, a key under the lock, a paste stopped). Said in one go, as the
    // window's announcer joins them.
    const dit = [...n.Annonces];
    if (n.IndiceNouveau) dit.push(n.Indice);
    if (dit.length) {
      const texte = dit.join(". ");
      annonceur.textContent = annonceur.textContent === texte ? texte + "\u00a0" : texte;
    }
    if (fenetre.title !== (n.Indice || "")) fenetre.title = n.Indice || "";
    // Shown while it stands, as the window shows it beside itself; spoken above already.
    if (indice.textContent !== n.Indice) indice.textContent = n.Indice;
    if (indice.hidden !== !n.Indice) indice.hidden = !n.Indice;
    // The clipboard is written only when the calculator copies (Ctrl+C, Ctrl+Shift+C).
    if (avant && avant.ClipboardWrites !== n.ClipboardWrites && navigator.clipboard)
      navigator.clipboard.writeText(n.Clipboard || "").catch(() => {});
    if (avant && avant.CopiesTableur !== n.CopiesTableur && navigator.clipboard)
      navigator.clipboard.writeText(n.CopieTableur).catch(() => {});
    if (historique.hidden !== !n.HistoriqueVisible) historique.hidden = !n.HistoriqueVisible;
    if (n.HistoriqueVisible) {
      const lignes = n.Historique.join("\n");
      if (historique.textContent !== lignes) historique.textContent = lignes;
    }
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
    // `texte` is a string (written as UTF-8) or the bytes themselves (a Uint8Array).
    run: async (texte) => {
      await promessePret;
      const octets = texte instanceof Uint8Array ? texte : new TextEncoder().encode(String(texte));
      const p = m._malloc(octets.length + 1);
      try {
        m.HEAPU8.set(octets, p);
        return JSON.parse(m.UTF8ToString(m._tabrelle_run(p, octets.length)));
      } finally {
        m._free(p);
      }
    },
    modele: () => modele,
    ecrites: () => ({ ...ecrites }),
    disposition: () => d,
  };

  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});

  TabrelleModule().then(async (module) => {
    m = module;
    d = JSON.parse(appel("tabrelle_disposition"));
    // The fonts are there before the first paint (the widths come from the logic's tables).
    const polices = new Set([...d.Etiquettes, ...d.Touche].map((e) => police(e.Font, 1)));
    for (const f of ["Liberation Sans", "Liberation Serif", "DejaVu Sans", "Comic Neue"])
      for (const s of ["", "bold ", "italic ", "bold italic "]) polices.add(`${s}16px "${f}"`);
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
