// The test kit's part builders, stated with the scene builder.
#include "testkit/QARTestParts.h"

#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/features/part.h"
#include "testkit/QARSceneBuilder.h"

QARSpecObject* QARAddTestFeature(QARSpecObject* father, const char* lateType, const char* name, int position) {
  QARSpecObject_var feature = QARSpecObject_var::Adopt(QARSpecObject::Create(lateType, name));
  // On a failed insertion the local handle releases the new feature, and the caller gets null.
  if (FAILED(father->InsertChild(feature.get(), position))) return nullptr;
  QARSceneBuilder::SetUpToDate(feature.get());
  // The returned pointer carries no reference for the caller; the father holds the feature once it
  // is inserted.
  return feature.get();
}

QARSpecObject* QARAddSketch(QARSpecObject* father, const char* name, const QARMathPlane& plane, double width,
                            double height) {
  return QARSceneBuilder::AddSketch(name, father, plane, width, height);
}

QARSpecObject* QARAddSurface(QARSpecObject* father, const char* name, const QARMathPlane& plane, double width,
                             double height) {
  auto* sheet = new QARBody;
  QARVertex* p[4] = {sheet->AddVertex(plane.EvalPoint(0, 0), "Corner.1"),
                     sheet->AddVertex(plane.EvalPoint(width, 0), "Corner.2"),
                     sheet->AddVertex(plane.EvalPoint(width, height), "Corner.3"),
                     sheet->AddVertex(plane.EvalPoint(0, height), "Corner.4")};
  std::vector<QAREdge*> edges;
  // The modulo closes the outline: Edge.1 to Edge.3 join successive corners, and Edge.4 runs from
  // Corner.4 back to Corner.1.
  for (int i = 0; i < 4; ++i)
    edges.push_back(sheet->AddLine(p[i], p[(i + 1) % 4], ("Edge." + std::to_string(i + 1)).c_str()));
  sheet->AddFace(new QARPlane(plane), edges, "Face");
  QARSpecObject* surface = QARAddTestFeature(father, "GSMFeature", name);
  // The sheet still carries the reference it was created with. It is handed to the attribute when
  // the feature exists and given up otherwise, so neither way leaks it.
  if (surface)
    surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(sheet));
  else
    sheet->Release();
  return surface;
}

QARTestBoxPart QARBuildBoxPart(const char* partName, double length, double width, double height) {
  QARSceneBuilder scene(partName);
  QARTestBoxPart box{};
  box.part = scene.Part();
  box.body = scene.MainBody();
  box.sketch = scene.AddSketch("Sketch.1", box.body, QARMathPlane(), length, width);
  box.pad = scene.AddBox("Pad.1", box.body, length, width, height);
  // The pad's solid is made from the dimensions, not from the sketch; these references are what
  // ties the two together. Through them the random user's IsReferenced sees that the sketch is in
  // use and leaves it uncut.
  box.pad->SetAttribute("Inputs", QARSpecObjectList{QARBaseUnknown_var(box.sketch)});
  box.pad->SetAttribute("InputKind", static_cast<int>(1));
  box.pad->SetAttribute("ContextualReference", QARBaseUnknown_var(box.sketch));
  box.box = dynamic_cast<QARBody*>(box.pad->GetObject("Body"));
  QARSceneBuilder::SetUpToDate(box.part);
  scene.MakeCurrent(box.pad);
  return box;
}

// Starts at the feature and adds each father above the last, so the path of a pad in a body runs
// part, body, pad with the pad as leaf. The caller owns the returned path and must adopt or
// release it.
QARPathElement* QARPickPathOfFeature(QARSpecObject* feature) {
  auto* path = new QARPathElement;
  for (QARSpecObject* o = feature; o; o = o->GetFatherObject()) path->AddFatherElement(o);
  return path;
}

QARPathElement* QARPickPathOfCell(QARSpecObject* feature, const char* cellLabel) {
  auto* body = dynamic_cast<QARBody*>(feature->GetObject("Body"));
  QARCell* cell = body ? body->FindCell(cellLabel) : nullptr;
  // No body or no such label gives null, before any path is made.
  if (!cell) return nullptr;
  QARPathElement* path = QARPickPathOfFeature(feature);
  // Added below the feature, the cell becomes the leaf, which is what IsCellOfKind examines.
  path->AddChildElement(QARBRepDecode(feature, cell, body));
  return path;
}

QARPathElement* QARPickPathOfEdgeChain(QARSpecObject* feature, const std::vector<std::string>& edgeLabels) {
  auto* body = dynamic_cast<QARBody*>(feature->GetObject("Body"));
  QARListPtrQARCell edges;
  for (const std::string& label : edgeLabels)
    if (QARCell* cell = body ? body->FindCell(label.c_str()) : nullptr) edges.Append(cell);
  // Labels without a cell were skipped above, so a shorter list means one was unknown; a partial
  // chain is never offered.
  if (edges.Size() != static_cast<int>(edgeLabels.size())) return nullptr;
  const QARIBRepAccess_var chain = QARBRepDecodeChain(feature, edges, body);
  // Checked before the path is created, so there is nothing to release on this way out.
  if (!chain) return nullptr;
  QARPathElement* path = QARPickPathOfFeature(feature);
  path->AddChildElement(chain.get());
  return path;
}

QARTestSecondBody QARAddSecondBody(QARSpecObject* part) {
  QARTestSecondBody second{};
  second.body = QARAddTestFeature(part, "Body", "Body.2");
  second.pad = QARSceneBuilder::AddCylinder("Pad.2", second.body, {150, 25, 0}, 10.0, 30.0);
  // Null if the pad's body is of another class.
  second.cylinder = dynamic_cast<QARBody*>(second.pad->GetObject("Body"));
  return second;
}

QARSpecObject* QARNextSibling(const QARSpecObject* object) {
  const QARSpecObject* father = object ? object->GetFatherObject() : nullptr;
  if (!father) return nullptr;
  const auto& children = father->GetChildren();
  const auto position = static_cast<size_t>(father->GetChildPosition(object));
  // Positions count from 1 and the vector from 0, so an object's position is the index of its next
  // sibling: the first child, at position 1, gives children[1]. The last child's position equals
  // the size and gives null.
  return position >= 1 && position < children.size() ? children[position].get() : nullptr;
}
