// The edit base that keeps the definition command it runs.
#include "framework/commands/QARPrtOwningEditCom.h"

#include <utility>

QARPrtOwningEditCom::QARPrtOwningEditCom(QARISpecObject_var feature, QARStateCommand* definition)
    : QARPrtEditCom(std::move(feature), definition), definition_(definition) {}

// The edit base destroys the command: forgetting it here keeps it from being destroyed twice.
QARPrtOwningEditCom::~QARPrtOwningEditCom() { definition_ = nullptr; }
