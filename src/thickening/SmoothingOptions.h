// What a feature that thickens (a shell, a thickness, a thick surface) takes from the smoothing
// choices of either panel generation: each option is written into the feature, then journaled with
// the value the feature holds. Feature is the kind's interface (a smart pointer to it); journal
// writes one of the kind's option entries, journal(method, value).
#pragma once

#include <optional>

// The smoothing mode a line of the smoothing combo gives: 1 and 2 as they are, 0 for any other.
inline int SmoothingModeOfLine(int line) { return line == 1 || line == 2 ? line : 0; }

// The regularisation chosen (1 local, 2 global).
template <class Feature, class Journal>
void GiveRegularization(const Feature& feature, int regularization, const Journal& journal) {
  feature->SetRegularization(regularization);
  journal("put_Regularization", feature->GetRegularization());
}

// The constant thickness chosen (1 on, 0 off).
template <class Feature, class Journal>
void GiveConstantThickness(const Feature& feature, int constantThickness, const Journal& journal) {
  feature->SetConstantThickness(constantThickness);
  journal("put_ConstantThickness", feature->GetConstantThickness());
}

// The smoothing mode of the combo's line, with the regularisation it implies: none without
// smoothing, else regularization (left as the feature holds it when the panel has no choice to
// give). A feature whose interface holds a constant thickness (the shell) takes one for any line
// but the first. The options are journaled after they are all written, in the same order.
template <class Feature, class Journal>
void GiveSmoothingMode(const Feature& feature, int line, std::optional<int> regularization, const Journal& journal) {
  constexpr bool kConstantThickness = requires { feature->SetConstantThickness(0); };
  const int mode = SmoothingModeOfLine(line);
  feature->SetSmoothingMode(mode);
  if (mode == 0)
    feature->SetRegularization(0);
  else if (regularization)
    feature->SetRegularization(*regularization);
  if constexpr (kConstantThickness) feature->SetConstantThickness(line != 0 ? 1 : 0);
  journal("put_SmoothingMode", mode);
  journal("put_Regularization", feature->GetRegularization());
  if constexpr (kConstantThickness) journal("put_ConstantThickness", feature->GetConstantThickness());
}
