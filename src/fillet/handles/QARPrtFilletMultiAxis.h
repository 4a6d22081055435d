// QARPrtFilletMultiAxis: the side-choice arrows of fillets and drafts. On an element with faces
// (a limiting face, plane or surface) one arrow at the middle of each face along its oriented
// normal; on a point of a fillet edge the fillet's section ribbon at that point, shown as a
// preview, with one arrow on each of its faces. A click reverses every arrow, flips the side and
// tells the owning command. The arrows always agree with the side: reversed exactly while the
// side is not 0.
#pragma once

#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/features/spec.h"
#include "qar/manipulators.h"

class QARModelForRep3D;

class QARPrtFilletMultiAxis : public QARAuiMultiInvertor {
 public:
  // father may be null; the caller then sets it before SetConfiguration.
  explicit QARPrtFilletMultiAxis(QARCommand* father);
  ~QARPrtFilletMultiAxis() override;
  QARPrtFilletMultiAxis(const QARPrtFilletMultiAxis&) = delete;
  QARPrtFilletMultiAxis& operator=(const QARPrtFilletMultiAxis&) = delete;

  // Places the arrows on element; level 0, 1 or 2 is the behaviour level of the owner's software
  // configuration (level 0 signs a planar face by its plane). 0, or E_FAIL when a point gives no
  // fillet edge (nor the three faces of a tritangent fillet) or the modeler failed.
  long SetConfiguration(QARISpecObject_var element, int level);
  void SetElement(QARISpecObject_var element) { element_ = element; }
  QARISpecObject_var GetElement() const { return element_; }
  // The side the feature stores for the element: the arrows are reversed while it is not 0.
  void SetOpposite(int side);
  int GetOpposite() const { return side_; }

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressMultiInvertorCB(QARCommand* cmd, QARNotification* notification, void* data) override;

  // The ribbon of the last point configuration (null for an element with faces).
  QARBody* GetPreviewBody() const { return previewBody_.get(); }
  QARModelForRep3D* GetPreviewModel() const { return previewModel_; }

 protected:
  // The arrows turn all together with the press, not one by one.
  void SubClicked(int) override {}
  // The arrows as the computation gives them: the side's reversal is applied afterwards.
  void ResetArrows();
  // One arrow per face, signed by sign (0: each face's orientation in its shell of body).
  void PlaceOnFaces(const std::vector<QARFace*>& faces, const QARBody* body, int sign);
  // After a placement: the arrows reversed while the side is not 0.
  void ReapplySide();

 private:
  void PressAction();
  long ConfigureOnFaces(const QARISpecObject_var& element, int level);
  long ConfigureOnPoint(const QARVertex& point, int level);
  void ShowPreview();
  void RemovePreview();

  int side_ = 0;
  bool reversed_ = false;  // whether the arrows are reversed from their computed directions
  QARISpecObject_var element_;
  QARModelForRep3D* previewModel_ = nullptr;  // owned
  QARBody_var previewBody_;
  // The editor whose set of shown objects holds the preview: the preview leaves that one even
  // when another editor became current meanwhile.
  QARHandle<QARFrmEditor> previewEditor_;
};
