// Visualization as plain data: representations (bags of children, custom representations holding
// graphic primitives), the model object each one stands for, and the visualization interfaces of
// objects (QARI3DGeoVisu and its host base QARExtIVisu, the visualization children of a feature,
// the visualization of a mechanical tool).
// Nothing is drawn: a representation records what it was given so that a test can read it.
#pragma once

#include <cstdint>
#include <vector>

#include "qar/lists.h"
#include "qar/mathematics.h"
#include "qar/objectmodeler.h"
#include "qar/path.h"
#include "qar/strings.h"

class QARISO;

// The model object a representation stands for (identity only: the representation does not hold it).
class QARModelIdentificator {
 public:
  QARModelIdentificator() = default;
  explicit QARModelIdentificator(QARBaseUnknown* object) : object_(object) {}
  QARBaseUnknown* GetId() const { return object_; }

 private:
  QARBaseUnknown* object_ = nullptr;
};

// A graphic attribute set: the host's two 32-bit words (their bits are the viewer's business).
struct QARGraphicAttributeSet {
  uint32_t first = 0;
  uint32_t second = 0;
};

// ---------------------------------------------------------------------------------------------
// Representations
// ---------------------------------------------------------------------------------------------
class QARRep : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARRep)
 public:
  QARRep() = default;
  QARRep(const QARRep&) = delete;
  QARRep& operator=(const QARRep&) = delete;

  const QARModelIdentificator& GetIdentificator() const { return identificator_; }
  void SetIdentificator(QARBaseUnknown* object) { identificator_ = QARModelIdentificator(object); }
  // The bags that hold this representation, in the order it was added to them.
  const std::vector<QARRep*>& GetRepParents() const { return parents_; }

  // Attributes, kept as set. Inheritance modes are kept in the order given.
  void SetInheritanceMode(int mode) { inheritanceModes_.push_back(mode); }
  const std::vector<int>& GetInheritanceModes() const { return inheritanceModes_; }
  void SetColor(int colorIndex) { colorIndex_ = colorIndex; }
  int GetColor() const { return colorIndex_; }
  void SetColorRGBA(int red, int green, int blue, int alpha);
  void GetColorRGBA(int& red, int& green, int& blue, int& alpha) const;
  void SetThickness(int thickness) { thickness_ = thickness; }
  int GetThickness() const { return thickness_; }
  void SetLineType(int lineType) { lineType_ = lineType; }
  int GetLineType() const { return lineType_; }
  void SetPickMode(int pickMode) { pickMode_ = pickMode; }
  int GetPickMode() const { return pickMode_; }
  // 1: drawn see-through.
  void SetTransparentMode(int mode) { transparentMode_ = mode; }
  int GetTransparentMode() const { return transparentMode_; }
  void SetGraphicAttributeSet(const QARGraphicAttributeSet& set) { attributes_ = set; }
  const QARGraphicAttributeSet& GetGraphicAttributeSet() const { return attributes_; }
  void SetHighlightMode(int mode, int option);
  int GetHighlightMode() const { return highlightMode_; }
  int GetHighlightOption() const { return highlightOption_; }
  // A filtered representation is kept but not drawn (1 filtered, 0 drawn; drawn at first).
  void SetFilter(int filtered) { filtered_ = filtered != 0; }
  int IsFiltered() const { return filtered_ ? 1 : 0; }
  // The maker of a representation ends it: its reference goes (the bags and viewers that still
  // show it keep theirs).
  void Destroy() { Release(); }

  ~QARRep() override;

 private:
  friend class QAR3DBagRep;
  QARModelIdentificator identificator_;
  std::vector<QARRep*> parents_;  // weak: a bag holds its children
  std::vector<int> inheritanceModes_;
  int colorIndex_ = -1;  // -1: none set
  int rgba_[4] = {-1, -1, -1, -1};
  int thickness_ = 0;
  int lineType_ = 0;
  int pickMode_ = 1;
  int transparentMode_ = 0;
  QARGraphicAttributeSet attributes_;
  int highlightMode_ = 0;
  int highlightOption_ = 0;
  bool filtered_ = false;
};

// A sphere that bounds a 3D representation: a centre, a radius in model units and one in pixels.
class QAR3DBoundingSphere {
 public:
  QAR3DBoundingSphere() = default;
  QAR3DBoundingSphere(const QARMathPointf& center, float radius, float pixelRadius)
      : center_(center), radius_(radius), pixelRadius_(pixelRadius) {}
  const QARMathPointf& GetCenter() const { return center_; }
  float GetRadius() const { return radius_; }
  float GetPixelRadius() const { return pixelRadius_; }

 private:
  QARMathPointf center_;
  float radius_ = 0.0f;
  float pixelRadius_ = 0.0f;
};

class QAR3DRep : public QARRep {
  QAR_DECLARE_CLASS(QAR3DRep)
 public:
  void SetBoundingElement(const QAR3DBoundingSphere& sphere) { bounding_ = sphere; }
  const QAR3DBoundingSphere& GetBoundingElement() const { return bounding_; }

 private:
  QAR3DBoundingSphere bounding_;
};

// A representation made of other representations, placed by a matrix.
class QAR3DBagRep : public QAR3DRep {
  QAR_DECLARE_CLASS(QAR3DBagRep)
 public:
  // A new empty bag, one reference for the caller.
  static QAR3DBagRep* CreateRep();
  // The bag holds child (one reference) and becomes one of its parents.
  void AddChild(QARRep* child);
  // The bag lets child go (its reference) and is no longer one of its parents; nothing when it
  // does not hold child.
  void RemoveChild(QARRep* child);
  const std::vector<QARHandle<QARRep>>& GetChildren() const { return children_; }
  void SetMatrix(const QAR4x4Matrix& matrix) { matrix_ = matrix; }
  const QAR4x4Matrix& GetMatrix() const { return matrix_; }
  ~QAR3DBagRep() override;

 private:
  std::vector<QARHandle<QARRep>> children_;
  QAR4x4Matrix matrix_;
};

// An arc of a circle: its centre, the normal of its plane, its radius, the direction in which its
// angles start (angle 0) and its start and end angles, in radians, counter-clockwise about the
// normal; the style is the viewer's (kept as given).
class QAR3DArcCircleRep : public QAR3DRep {
  QAR_DECLARE_CLASS(QAR3DArcCircleRep)
 public:
  // A new arc, one reference for the caller.
  static QAR3DArcCircleRep* CreateRep(const QARMathPointf& center, const QARMathPointf& normal, float radius,
                                      const QARMathPointf& startAxis, float startAngle, float endAngle, int style);
  const QARMathPointf& GetCenter() const { return center_; }
  const QARMathPointf& GetNormal() const { return normal_; }
  float GetRadius() const { return radius_; }
  const QARMathPointf& GetStartAxis() const { return startAxis_; }
  float GetStartAngle() const { return startAngle_; }
  float GetEndAngle() const { return endAngle_; }
  int GetStyle() const { return style_; }

 private:
  QAR3DArcCircleRep() = default;
  QARMathPointf center_, normal_, startAxis_;
  float radius_ = 0.0f, startAngle_ = 0.0f, endAngle_ = 0.0f;
  int style_ = 0;
};

// A segment from one point to another.
class QAR3DLineRep : public QAR3DRep {
  QAR_DECLARE_CLASS(QAR3DLineRep)
 public:
  QAR3DLineRep(const QARMathPointf& start, const QARMathPointf& end) : start_(start), end_(end) {}
  const QARMathPointf& GetStart() const { return start_; }
  const QARMathPointf& GetEnd() const { return end_; }
  // Moves the line: the viewer draws it between its new ends.
  void SetPoints(const QARMathPointf& start, const QARMathPointf& end) {
    start_ = start;
    end_ = end;
  }

 private:
  QARMathPointf start_, end_;
};

// Where a text is anchored on its position.
enum QARAnchorPoint : int {
  QARAnchorBaseLeft = 0,
  QARAnchorBaseRight = 2,
  QARAnchorTopLeft = 6,
  QARAnchorHalfCenter = 8,
};

// A primitive a custom representation draws.
class QARGraphicPrimitive : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARGraphicPrimitive)
};

// An arrow of fixed size on screen, from a point along a direction.
class QAR3DFixedArrowGP : public QARGraphicPrimitive {
  QAR_DECLARE_CLASS(QAR3DFixedArrowGP)
 public:
  QAR3DFixedArrowGP(const QARMathPointf& point, const QARMathPointf& direction, int length, int headSize, int style)
      : point_(point), direction_(direction), length_(length), headSize_(headSize), style_(style) {}
  const QARMathPointf& GetPoint() const { return point_; }
  const QARMathPointf& GetDirection() const { return direction_; }
  int GetLength() const { return length_; }
  int GetHeadSize() const { return headSize_; }
  int GetStyle() const { return style_; }

 private:
  QARMathPointf point_;
  QARMathPointf direction_;  // components of the direction
  int length_, headSize_, style_;
};

// A square of fixed size on screen: its centre, the two directions of its sides and its size.
class QAR3DFixedPlaneGP : public QARGraphicPrimitive {
  QAR_DECLARE_CLASS(QAR3DFixedPlaneGP)
 public:
  QAR3DFixedPlaneGP(const QARMathPointf& center, const QARMathPointf& first, const QARMathPointf& second, float size)
      : center_(center), first_(first), second_(second), size_(size) {}
  const QARMathPointf& GetCenter() const { return center_; }
  const QARMathPointf& GetFirstDirection() const { return first_; }
  const QARMathPointf& GetSecondDirection() const { return second_; }
  float GetSize() const { return size_; }

 private:
  QARMathPointf center_, first_, second_;
  float size_;
};

// A full or partial circle: its centre, the normal of its plane, its radius, the direction in
// which its angles start and its start and end angles in radians; the option is the viewer's.
class QAR3DArcCircleGP : public QARGraphicPrimitive {
  QAR_DECLARE_CLASS(QAR3DArcCircleGP)
 public:
  QAR3DArcCircleGP(const QARMathPointf& center, const QARMathPointf& normal, float radius,
                   const QARMathPointf& startAxis, float startAngle, float endAngle, int option)
      : center_(center),
        normal_(normal),
        startAxis_(startAxis),
        radius_(radius),
        startAngle_(startAngle),
        endAngle_(endAngle),
        option_(option) {}
  const QARMathPointf& GetCenter() const { return center_; }
  const QARMathPointf& GetNormal() const { return normal_; }
  float GetRadius() const { return radius_; }
  const QARMathPointf& GetStartAxis() const { return startAxis_; }
  float GetStartAngle() const { return startAngle_; }
  float GetEndAngle() const { return endAngle_; }
  int GetOption() const { return option_; }

 private:
  QARMathPointf center_, normal_, startAxis_;
  float radius_, startAngle_, endAngle_;
  int option_;
};

// Lines through points given as count (x, y, z) float triples: mode 1 draws separate segments,
// first point to second, third to fourth and so on; any other mode one polyline.
class QAR3DLineGP : public QARGraphicPrimitive {
  QAR_DECLARE_CLASS(QAR3DLineGP)
 public:
  QAR3DLineGP(const float* coordinates, int count, int mode, int option);
  const std::vector<QARMathPointf>& GetPoints() const { return points_; }
  int GetMode() const { return mode_; }
  int GetOption() const { return option_; }

 private:
  std::vector<QARMathPointf> points_;
  int mode_, option_;
};

// A text at a point of the model.
class QAR3DAnnotationTextGP : public QARGraphicPrimitive {
  QAR_DECLARE_CLASS(QAR3DAnnotationTextGP)
 public:
  QAR3DAnnotationTextGP(const QARMathPointf& point, const QARUnicodeString& text, QARAnchorPoint anchor, float height,
                        int reverseVideo, int option)
      : point_(point), text_(text), anchor_(anchor), height_(height), reverseVideo_(reverseVideo), option_(option) {}
  const QARMathPointf& GetPoint() const { return point_; }
  const QARUnicodeString& GetText() const { return text_; }
  QARAnchorPoint GetAnchor() const { return anchor_; }
  float GetHeight() const { return height_; }
  int GetReverseVideo() const { return reverseVideo_; }
  int GetOption() const { return option_; }

 private:
  QARMathPointf point_;
  QARUnicodeString text_;
  QARAnchorPoint anchor_;
  float height_;
  int reverseVideo_, option_;
};

// A representation of its own primitives, each drawn with a graphic attribute set.
class QAR3DCustomRep : public QAR3DRep {
  QAR_DECLARE_CLASS(QAR3DCustomRep)
 public:
  QAR3DCustomRep() = default;
  // Takes over the caller's reference of primitive.
  void AddGP(QARGraphicPrimitive* primitive, const QARGraphicAttributeSet& attributes);
  struct Item {
    QARHandle<QARGraphicPrimitive> primitive;
    QARGraphicAttributeSet attributes;
  };
  const std::vector<Item>& GetPrimitives() const { return items_; }

 private:
  std::vector<Item> items_;
};

// ---------------------------------------------------------------------------------------------
// The visualization of objects
// ---------------------------------------------------------------------------------------------
// How an object is shown in 3D. The spec objects and B-rep cells of the model answer it: the model
// is always displayed, so each of them has a current representation, made the first time it is
// asked for and kept until the session ends; a spec object's lies in the bag of its father's, so
// that the representations climb the tree as the objects do. The library implements it on its own
// display objects through QARExtIVisu.
class QARI3DGeoVisu : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARI3DGeoVisu)
 public:
  // A new representation of the object, one reference for the caller.
  virtual QARRep* BuildRep() = 0;
  // The object's current representation, built first when it has none (the object keeps it; no
  // reference added).
  virtual QARRep* GiveRep() = 0;
  // The object's current representation, or null when it has none. No reference added.
  virtual QARRep* GetRep() = 0;
  // The path a pick on the representation designates: out receives a new path (one reference for
  // the caller) or null. Answers 0 when it decoded.
  virtual HRESULT DecodeGraphic(QARPathElement* pickPath, QARPathElement** out) = 0;
};
using QARI3DGeoVisu_var = QARHandle<QARI3DGeoVisu>;

// Host base of the visualization extensions of the library's objects. The current representation
// is the one the extension object built last through GiveRep; BuildRep and DecodeGraphic are the
// derived class's (the base builds nothing and decodes nothing).
class QARExtIVisu : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARExtIVisu)
 public:
  QARExtIVisu() = default;
  ~QARExtIVisu() override;
  QARExtIVisu(const QARExtIVisu&) = delete;
  QARExtIVisu& operator=(const QARExtIVisu&) = delete;

  virtual QARRep* BuildRep() { return nullptr; }
  virtual QARRep* GiveRep();
  virtual QARRep* GetRep() { return rep_; }
  virtual HRESULT DecodeGraphic(QARPathElement* pickPath, QARPathElement** out);

 private:
  QARRep* rep_ = nullptr;  // one reference
};

// The forwarding of QARI3DGeoVisu to an extension on QARExtIVisu, for the library's ties: a tie
// class derives from QARTieI3DGeoVisu<Extension> and declares its own meta-class.
template <class Extension>
class QARTieI3DGeoVisu : public QARTie<QARI3DGeoVisu> {
 public:
  using QARTie<QARI3DGeoVisu>::QARTie;
  QARRep* BuildRep() override { return Ext()->BuildRep(); }
  QARRep* GiveRep() override { return Ext()->GiveRep(); }
  QARRep* GetRep() override { return Ext()->GetRep(); }
  HRESULT DecodeGraphic(QARPathElement* pickPath, QARPathElement** out) override {
    return Ext()->DecodeGraphic(pickPath, out);
  }

 private:
  Extension* Ext() const { return this->template Implementation<Extension>(); }
};

// A display object of the interactive set that shows the representation it was given.
class QARModelForRep3D : public QARI3DGeoVisu {
  QAR_DECLARE_CLASS(QARModelForRep3D)
 public:
  QARModelForRep3D() = default;
  ~QARModelForRep3D() override;
  QARModelForRep3D(const QARModelForRep3D&) = delete;
  QARModelForRep3D& operator=(const QARModelForRep3D&) = delete;

  // The model holds rep (one reference) in place of the one before.
  void SetRep(QARRep* rep);

  // QARI3DGeoVisu: the representation is the one set (BuildRep adds a reference for the caller).
  QARRep* BuildRep() override;
  QARRep* GiveRep() override { return rep_; }
  QARRep* GetRep() override { return rep_; }
  HRESULT DecodeGraphic(QARPathElement*, QARPathElement** out) override;

 private:
  QARRep* rep_ = nullptr;
};

// Shows a model object in the current editor's interactive set for as long as it lives.
class QARMuiDisplayer : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARMuiDisplayer)
 public:
  explicit QARMuiDisplayer(int mode = 0);
  ~QARMuiDisplayer() override;
  QARMuiDisplayer(const QARMuiDisplayer&) = delete;
  QARMuiDisplayer& operator=(const QARMuiDisplayer&) = delete;

  int GetMode() const { return mode_; }
  // Adds object to the current editor's ISO (nothing without an editor), in place of what the
  // displayer showed before; the destructor takes it out again.
  HRESULT Show(QARBaseUnknown* object, int option = 0);
  QARBaseUnknown* GetShownObject() const { return shown_.get(); }

 private:
  void Hide();
  int mode_;
  QARBaseUnknown_var shown_;
  QARHandle<QARISO> iso_;  // the ISO it was shown in
};

// The views of the visualization children.
enum QARVisuView : int { MfDefault3DView = 0 };

// What a feature or tool shows under it: its children in the feature tree that have a 3D
// visualization. Answered by the features and tools of the model.
class QARIVisuChildren : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIVisuChildren)
 public:
  // children receives a new list of the children shown in the view, others a new list of what
  // is shown otherwise (empty in this host); the caller deletes both lists.
  virtual HRESULT GetVisuChildren(QARVisuView view, QARListValQARBaseUnknown_var** children,
                                  QARListValQARBaseUnknown_var** others) = 0;
};
using QARIVisuChildren_var = QARHandle<QARIVisuChildren>;

// The visualization of a mechanical tool (a body of the model): whether it is in view, and its
// representation made again where the tool stands now, once the tree around it changed (the
// representation of an object made before lies in the bag of the father it had then).
class QARIMechanicalVisu : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMechanicalVisu)
 public:
  // 1 when the tool is in view (its show attribute), 0 when it is out of view.
  virtual int GetVisibility() = 0;
  // A new representation of the tool in place of its current one (QARI3DGeoVisu): the old one
  // leaves the bags that held it, the new one lies in the bag of the tool's father and holds what
  // the old one held. With contents not 0 the features and bodies under the tool get new ones too.
  virtual HRESULT ResetVisu(int contents) = 0;
};
using QARIMechanicalVisu_var = QARHandle<QARIMechanicalVisu>;
