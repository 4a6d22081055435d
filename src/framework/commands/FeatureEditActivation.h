// What the edit extensions of the sketch-based features share: the surfacic user-experience
// services take the edition over when the base library asks them to and they take the path;
// else the extension's own edit command edits the feature.
#pragma once

#include <functional>

#include "qar/editextensions.h"
#include "qar/features/spec.h"

class QARCommand;
class QARPathElement;

// When the surfacic user-experience services are offered the edition: when the base library's
// switch asks for it, always, or never.
enum class SurfacicEditionOffer { kBySwitch, kAlways, kNever };

// The command that edits the feature at the end of path; null only when none could be made.
QARCommand* ActivateFeatureEdition(QARPathElement* path, const std::function<QARCommand*()>& ownEdition,
                                   SurfacicEditionOffer offer = SurfacicEditionOffer::kBySwitch);

// An edit extension whose own edition is EditCommand, built on the extended feature.
template <class EditCommand, SurfacicEditionOffer Offer = SurfacicEditionOffer::kBySwitch>
class FeatureEditExtension : public QARExtIEdit {
 public:
  QARCommand* Activate(QARPathElement* path) override {
    return ActivateFeatureEdition(
        path, [this]() -> QARCommand* { return new EditCommand(QARISpecObject_var(GetImpl())); }, Offer);
  }
};
