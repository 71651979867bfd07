/*
 * Prints the help or the version on a C stream before any Qt object exists. main ends with the
 * status it gets, and builds the Lancement only when it gets none.
 */
#include "qt/ligne_commande.h"

#include "platform/options_immediates.h"
#include "tabrelle_version.h"

namespace tabrelle::fenetreqt {

namespace {

// The zoom values are also listed in ZoomDemande's option description: change both together.
constexpr const char* Aide =
    "Utilisation : tabrelle [--zoom Z]\n"
    "Tabrelle, calculatrice scientifique pour le collège, en une seule fenêtre.\n"
    "\n"
    "Options :\n"
    "  --zoom Z     agrandit la fenêtre pour cette fois seulement : Z vaut 1, 1.5, 2, 3\n"
    "               ou 4 (le zoom retenu ne change pas)\n"
    "  -h, --help   affiche cette aide et quitte\n"
    "  --version    affiche la version et quitte\n"
    "Les options de Qt (-platform, -display...) sont aussi acceptées.\n"
    "\n"
    "Dans la fenêtre, F1 affiche l'aide du clavier ; Ctrl + « + » et Ctrl + « - » changent\n"
    "le zoom, Ctrl+T garde la fenêtre au-dessus des autres, Ctrl+H montre l'historique,\n"
    "F la valeur exacte (fraction, écriture décimale, facteurs premiers) ; F3 la lit.\n"
    "\n"
    "Fichiers :\n"
    "  ~/.config/Tabrelle/Tabrelle.conf\n"
    "               le zoom, « au-dessus des autres fenêtres » et la valeur exacte\n"
    "               affichée ou non, retenus d'une fois sur l'autre\n"
    "               ($XDG_CONFIG_HOME/Tabrelle/Tabrelle.conf si XDG_CONFIG_HOME est défini)\n"
    "\n"
    "Voir aussi : tabrelle-script(1), et « man tabrelle ».\n";

}  // namespace

std::optional<int> RepondAvantQt(int argc, const char* const* argv, std::FILE* sortie) {
  switch (OptionImmediateFenetre(argc, argv)) {
    case OptionImmediate::Aide:
      std::fputs(Aide, sortie);
      break;
    case OptionImmediate::Version:
      std::fputs("tabrelle " TABRELLE_VERSION "\n", sortie);
      break;
    // Having no value differs from status 0: main tests only whether there is one, so a successful
    // answer still ends the program.
    case OptionImmediate::Aucune:
      return std::nullopt;
  }
  // fputs may leave its text in the buffer, so a full disk can show only at the flush; ferror
  // keeps an earlier failure.
  return std::fflush(sortie) == 0 && !std::ferror(sortie) ? 0 : 1;
}

}  // namespace tabrelle::fenetreqt
