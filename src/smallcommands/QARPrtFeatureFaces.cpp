// The faces of a feature's result and their temporary opacity.
#include "smallcommands/QARPrtFeatureFaces.h"

#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/graphicproperties.h"

QARListValQARBaseUnknown_var QARPrtFeatureFaces(QARBaseUnknown* feature) {
  QARListValQARBaseUnknown_var faces;
  QARSpecObject* spec = QARSpecObject::From(feature);
  QARBody* body = spec ? QARResultBodyOf(spec) : nullptr;
  if (!body) return faces;
  for (const QARHandle<QARFace>& face : body->GetFaces())
    faces.Append(QARBaseUnknown_var::Adopt(new QARBRepAccess(face.get(), body, spec)));
  return faces;
}

void QARPrtShowFacesWithOpacity(QARBaseUnknown* feature, int opacity) {
  QARVisPropertiesValues values;
  values.SetOpacity(opacity, 0);
  const QARListValQARBaseUnknown_var faces = QARPrtFeatureFaces(feature);
  for (int i = 1; i <= faces.Size(); ++i)
    if (QARIMmiTemporaryVisProperties_var properties(faces[i].get()); properties)
      properties->SetTemporaryVisProperties(values, 1, 1);
}

void QARPrtResetFacesProperties(QARBaseUnknown* feature) {
  const QARListValQARBaseUnknown_var faces = QARPrtFeatureFaces(feature);
  for (int i = 1; i <= faces.Size(); ++i)
    if (QARIMmiTemporaryVisProperties_var properties(faces[i].get()); properties)
      properties->ResetTemporaryVisProperties(1);
}
