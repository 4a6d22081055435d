#include "framework/panels/KeptParameterRange.h"

KeptParameterRange::KeptParameterRange(const QARIQvoParm_var& parameter, QARIQvoParmFactory* factory)
    : parameter_(parameter) {
  if (!parameter_) return;
  if (QARIParmManipulator_var kept = parameter_->GetManipulator()) {
    kept->GetRange(lower_, lowerKind_, upper_, upperKind_);
  } else if (factory) {
    parameter_->SetManipulator(factory->CreateParmManipulator().get());
    made_ = true;
  }
}

QARIParmManipulator_var KeptParameterRange::Manipulator() const {
  return parameter_ ? parameter_->GetManipulator() : QARIParmManipulator_var();
}

void KeptParameterRange::Restore() {
  if (QARIParmManipulator_var manipulator = Manipulator()) {
    if (made_)
      parameter_->SetManipulator(nullptr);
    else
      manipulator->SetRange(lower_, lowerKind_, upper_, upperKind_);
  }
  parameter_ = nullptr;
  made_ = false;
}
