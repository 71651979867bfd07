// TEMPORARY: text widths from the canvas, in pixels at 96 dpi, until the width tables land.
mergeInto(LibraryManager.library, {
  tabrelle_largeur_canvas: function (nom, longueurNom, pixels, gras, italique, texte, longueur) {
    function lit(p, n) {
      var s = "";
      for (var i = 0; i < n; ++i) s += String.fromCharCode(HEAPU16[(p >> 1) + i]);
      return s;
    }
    if (!globalThis.tabrelleMesureur) {
      var c = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(1, 1)
                                                     : document.createElement("canvas");
      globalThis.tabrelleMesureur = c.getContext("2d");
    }
    var ctx = globalThis.tabrelleMesureur;
    // The page's fonts carry the layout's family names.
    ctx.font = (italique ? "italic " : "") + (gras ? "bold " : "") + pixels + "px \"" +
        lit(nom, longueurNom) + "\"";
    return ctx.measureText(lit(texte, longueur)).width;
  },
});
