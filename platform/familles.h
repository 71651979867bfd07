// The families the layout names and the metric-compatible fonts that stand for them, for every
// front end that draws or measures text.
#pragma once

#include <string_view>

namespace tabrelle {

// Arial -> Liberation Sans, Times New Roman -> Liberation Serif, Comic Sans MS -> Comic Neue,
// Symbol and math12 -> DejaVu Sans (only a few signs are drawn in them: √ ↵ π ← ⇐ ⇒ ≈);
// any other name stands for itself.
std::u16string_view FamilleReelle(std::u16string_view nom);

}  // namespace tabrelle
