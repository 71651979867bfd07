#include "eval/suivi_exact.h"

#include <algorithm>

#include "core/sequence_format.h"

namespace tabrelle {

namespace {

// The states kept for a sequence cut back by ←.
constexpr std::size_t EtatsGardes = 16;

}  // namespace

SuiviExact::SuiviExact() : depart_(std::make_shared<const DepartExact>()) {}

void SuiviExact::NouveauDepart(DepartExact depart) {
  depart_ = std::make_shared<const DepartExact>(std::move(depart));
  etats_.clear();
}

void SuiviExact::Suit(const Calculatrice& c) {
  if (!vu_) {
    vu_ = true;
  } else {
    const bool constante = c.ModeConstant && !modeConstant_;
    const bool nouveau = c.DepartsNotes != departsNotes_;
    if (constante || nouveau || c.ModeConstant != depart_->ModeConstant) {
      DepartExact d = *depart_;
      if (constante) {
        // As the key step reads it: the operand before the key's token, up to a subtraction,
        // closed by "=", from the start as it stood.
        Texte operande = sequence_.substr(0, sequence_.empty() ? 0 : sequence_.size() - 1);
        operande = operande.substr(0, operande.find(jeton::Soustraction)) + jeton::Egal;
        DepartExact brouillon = *depart_;
        brouillon.ModeConstant = false;
        d.Constante = EvalueExact(operande, brouillon).Affichee();
      }
      if (nouveau) {
        // The calculator noted the memory and answer its last evaluation left.
        const EvaluationExacte& fin = Evalue(sequence_);
        d.Memoire = fin.Memoire();
        d.Reponse = fin.Reponse();
      }
      d.ModeConstant = c.ModeConstant;
      d.OperationConstante = c.ModeConstant && c.Sequence.size() > 1 ? c.Sequence[1] : u'\0';
      NouveauDepart(std::move(d));
    }
  }
  sequence_ = c.Sequence;
  departsNotes_ = c.DepartsNotes;
  modeConstant_ = c.ModeConstant;
}

const EvaluationExacte& SuiviExact::Evalue(VueTexte s) {
  // The longest state kept whose tokens are still those of s.
  const auto commun = static_cast<std::size_t>(
      std::mismatch(s.begin(), s.end(), evaluee_.begin(), evaluee_.end()).first - s.begin());
  while (!etats_.empty() && etats_.back().first > commun)
    etats_.pop_back();
  if (etats_.empty()) etats_.emplace_back(DebutScan(s), EvaluationExacte(depart_));
  evaluee_.assign(s);

  std::size_t i = etats_.back().first;
  if (i >= s.size()) return etats_.back().second;
  EvaluationExacte e = etats_.back().second;
  for (; i < s.size() && !e.Arretee(); ++i) {
    e.Jeton(s[i]);
    if (i + 1 + EtatsGardes > s.size()) etats_.emplace_back(i + 1, e);
  }
  if (e.Arretee()) {
    // Nothing after the stop counts: the state stands for the whole sequence.
    etats_.emplace_back(s.size(), std::move(e));
  }
  if (etats_.size() > 2 * EtatsGardes)
    etats_.erase(etats_.begin(), etats_.end() - static_cast<std::ptrdiff_t>(EtatsGardes));
  return etats_.back().second;
}

ReponseExacte SuiviExact::Reponse(const Calculatrice& c) {
  if (c.Erreur) return {};
  if (c.Sequence.empty()) return DecritValeur(ValeurExacte(), c.Sequence);
  const EvaluationExacte& e = Evalue(c.Sequence);
  if (e.Arretee()) return {};
  return DecritValeur(e.Affichee(), c.Sequence);
}

}  // namespace tabrelle
