// The pieces of the scenes in which a fillet loses inputs or is edited, built the same on the
// test's part and on the part its journal is replayed on: the feature of a cell, the variable and
// constant fillets made by the part's factory, and the cells a rebuild takes away.
#pragma once

#include <initializer_list>

#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/path.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

// A feature designating the cell of that label of solid, featurized with mode.
inline QARISpecObject_var FeatureOf(QARSpecObject* solid, const char* label, unsigned mode = MfTemporaryBody) {
  QARPathElement* cell = QARPickPathOfCell(solid, label);
  QARISpecObject_var feature = QARIFeaturize_var(cell->GetLeafElement())->Featurize(mode);
  cell->Release();
  return feature;
}

// A variable fillet of radius on the objects given, made in part by the part's factory.
inline QARSpecObject* VariableFilletOn(const QARTestBoxPart& part, std::initializer_list<QARISpecObject_var> objects,
                                       double radius) {
  const QARISpecObject_var made = QARIPrtFilletFactory_var(part.part)->CreateVarRadEdgeFillet(0);
  QARIEdgeFillet_var edge(made.get());
  edge->SetRadiusType(1);
  QARListValQARISpecObject_var edges;
  for (const QARISpecObject_var& object : objects) edges.Append(object);
  edge->SetEdges(edges);
  edge->SetRadius(radius);
  return QARSpecObject::From(made.get());
}

// A constant fillet of radius on the objects given, made in part by the part's factory and left up
// to date as its definition command leaves it.
inline QARSpecObject* ConstantFilletOn(const QARTestBoxPart& part, std::initializer_list<QARISpecObject_var> objects,
                                       double radius) {
  const QARISpecObject_var made = QARIPrtFilletFactory_var(part.part)->CreateConstRadEdgeFillet(0);
  QARIEdgeFillet_var edge(made.get());
  edge->SetRadius(radius);
  QARListValQARISpecObject_var edges;
  for (const QARISpecObject_var& object : objects) edges.Append(object);
  edge->AddEdges(edges);
  QARIPrtEdgeFilletStatus_var(made.get())->SetUpdateStatus(0);
  return QARSpecObject::From(made.get());
}

// The solid rebuilt without its cells: what designated them no longer resolves.
inline void TakeTheCellsAway(QARSpecObject* solid) {
  solid->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));
}
