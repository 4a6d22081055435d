// The host's relations: a formula of input parameters that drives one parameter while active.
#include <utility>
#include <vector>

#include "qar/knowledge.h"

QAR_IMPLEMENT_INTERFACE(QARIParmValuator, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIQvoRelation, QARIParmValuator)

namespace qar_knowledge {

class QARQvoRelation : public QARIQvoRelation {
  QAR_DECLARE_CLASS(QARQvoRelation)
 public:
  QARQvoRelation(QARQvoParm* driven, QARListValQARIQvoParm_var inputs,
                 std::function<double(const std::vector<double>&)> formula)
      : driven_(driven), inputs_(std::move(inputs)), formula_(std::move(formula)) {}

  QARListValQARIQvoParm_var GetInputParameters() override { return inputs_; }
  bool IsActivated() override { return active_; }
  HRESULT Activate(bool active) override {
    active_ = active;
    return driven_ ? driven_->SetReadOnly(active ? QARQvo::True : QARQvo::False) : S_OK;
  }
  HRESULT Evaluate() override {
    if (!active_ || !driven_) return E_FAIL;
    std::vector<double> values;
    for (int i = 1; i <= inputs_.Size(); ++i) values.push_back(inputs_[i] ? inputs_[i]->GetRealValue() : 0.0);
    return driven_->ValuateDriven(formula_(values));
  }
  HRESULT MoveTo(QARIQvoParm* parameter) override {
    auto* target = dynamic_cast<QARQvoParm*>(parameter);
    if (!target || target == driven_ || target->IsDriven()) return E_INVALIDARG;
    for (int i = 1; i <= inputs_.Size(); ++i)
      if (inputs_[i].get() == parameter) return E_INVALIDARG;
    // The reference the old parameter held keeps the relation alive while it moves.
    const QARIQvoRelation_var self(this);
    // A roll-back of the part gives the formula back to the parameter it drove.
    if (driven_) {
      driven_->RecordUndo([self, from = QARIQvoParm_var(driven_)] { self->MoveTo(from.get()); });
      if (active_) driven_->SetReadOnly(QARQvo::False);
      driven_->RemoveDrivingRelation(this);
    }
    driven_ = target;
    target->AddDrivingRelation(this);
    if (!active_) return S_OK;
    target->SetReadOnly(QARQvo::True);
    return Evaluate();
  }
  HRESULT Drop(QARIQvoParm* parameter) override {
    if (!driven_ || parameter != static_cast<QARIQvoParm*>(driven_)) return E_INVALIDARG;
    // A roll-back of the part has the formula drive the parameter again.
    driven_->RecordUndo([self = QARIQvoRelation_var(this), from = QARIQvoParm_var(driven_)] {
      static_cast<QARQvoRelation*>(self.get())->driven_ = static_cast<QARQvoParm*>(from.get());
    });
    if (active_) driven_->SetReadOnly(QARQvo::False);
    driven_ = nullptr;
    return S_OK;
  }
  // The parameter it drove is going.
  void Forget(const QARQvoParm* parameter) {
    if (driven_ == parameter) driven_ = nullptr;
  }

 private:
  QARQvoParm* driven_;  // holds the relation; null once dropped
  QARListValQARIQvoParm_var inputs_;
  std::function<double(const std::vector<double>&)> formula_;
  bool active_ = true;
};

QAR_IMPLEMENT_CLASS(QARQvoRelation, QARIQvoRelation, TypeOfClass_Implementation, "QARNull", "QARHost")

void ForgetDrivenParameter(QARIQvoRelation* relation, const QARQvoParm* parameter) {
  if (auto* held = dynamic_cast<QARQvoRelation*>(relation)) held->Forget(parameter);
}

}  // namespace qar_knowledge

QARIQvoRelation_var QARCreateRelation(QARIQvoParm* driven, const QARListValQARIQvoParm_var& inputs,
                                      std::function<double(const std::vector<double>&)> formula) {
  auto* parameter = dynamic_cast<QARQvoParm*>(driven);
  if (!parameter || !formula) return {};
  auto relation = QARIQvoRelation_var::Adopt(new qar_knowledge::QARQvoRelation(parameter, inputs, std::move(formula)));
  parameter->AddDrivingRelation(relation.get());
  relation->Activate(true);
  relation->Evaluate();
  return relation;
}

void QARQvoParm::AddDrivingRelation(QARIQvoRelation* relation) {
  drivingRelations_.push_back(QARIQvoRelation_var(relation));
}

void QARQvoParm::RemoveDrivingRelation(QARIQvoRelation* relation) {
  std::erase_if(drivingRelations_, [relation](const QARIQvoRelation_var& held) { return held.get() == relation; });
}

HRESULT QARQvoParm::SetValuator(const QARIParmValuator_var& valuator, QARQvo::Boolean) {
  if (valuator) return E_INVALIDARG;
  if (drivingRelations_.empty()) return S_OK;
  RecordUndo([self = QARIQvoParm_var(this), old = drivingRelations_] {
    static_cast<QARQvoParm*>(self.get())->drivingRelations_ = old;
  });
  drivingRelations_.clear();
  return S_OK;
}

QARListValQARBaseUnknown_var* QARQvoParm::ListRelations(int which) {
  auto* list = new QARListValQARBaseUnknown_var();
  if (which == kQARRelationsDrivingIt)
    for (const QARIQvoRelation_var& relation : drivingRelations_) list->Append(QARBaseUnknown_var(relation.get()));
  return list;
}
