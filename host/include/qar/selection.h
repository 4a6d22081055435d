// The editor's sets of objects: the current selection (CSO), the highlighted set (HSO), the
// preselection (PSO), plain object sets (SO), and the interactive set of temporary display objects
// (ISO) with its symbols. Sets hold their elements (one reference each) in the order added, each
// once; a test reads them as the user would see them.
#pragma once

#include <unordered_map>
#include <vector>

#include "qar/objectmodeler.h"
#include "qar/path.h"
#include "qar/strings.h"
#include "qar/visualization.h"

// A set of elements, usually paths (QARPathElement).
class QARSO : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARSO)
 public:
  QARSO() = default;
  ~QARSO() override;
  QARSO(const QARSO&) = delete;
  QARSO& operator=(const QARSO&) = delete;

  // Adds element (the set takes a reference) unless it is in the set already. endOfAdditions 1
  // ends a group of additions (as EndAddElements does); 0 says that more follow.
  void AddElement(QARBaseUnknown* element, int endOfAdditions = 1);
  // Removes element when it is in the set; endOfRemovals has the same role as endOfAdditions.
  void RemoveElement(QARBaseUnknown* element, int endOfRemovals = 1);
  void Empty(int notify = 1);

  int GetSize() const { return static_cast<int>(elements_.size()); }
  // The element at position (1 is the first added), or null out of range; no reference added.
  QARBaseUnknown* GetElement(int position) const;
  bool IsPresent(const QARBaseUnknown* element) const;
  // The elements that designate what object designates (the leaf of a path, else the object
  // itself), as each element designated it when it was added; in no particular order.
  std::vector<QARBaseUnknown*> GetElementsDesignating(const QARBaseUnknown* object) const;
  // Walks the elements in order: InitElementList, then NextElement until it answers null.
  void InitElementList() { cursor_ = 0; }
  QARBaseUnknown* NextElement();

  // Ends a group of additions: the set's viewers refresh once. Counted, for tests.
  void EndAddElements() { ++endsOfAdditions_; }
  int GetEndOfAdditionsCount() const { return endsOfAdditions_; }

 private:
  std::vector<QARBaseUnknown_var> elements_;
  // Each element of the set, to what it designates, and back: a set of many elements is looked
  // through in constant time.
  std::unordered_map<const QARBaseUnknown*, const QARBaseUnknown*> designatedBy_;
  std::unordered_multimap<const QARBaseUnknown*, QARBaseUnknown*> designating_;
  int cursor_ = 0;
  int endsOfAdditions_ = 0;
};

// The current selection. Its clients (agents registered with QARStateCommand::AddCSOClient, or
// given the behaviour QARAgentBhvTakesPicks) are valued from it when their state is entered.
class QARCSO : public QARSO {
  QAR_DECLARE_CLASS(QARCSO)
};

// The highlighted set.
class QARHSO : public QARSO {
  QAR_DECLARE_CLASS(QARHSO)
};

// The preselection (what the mouse is over).
class QARPSO : public QARSO {
  QAR_DECLARE_CLASS(QARPSO)
};

// A path to highlight in one of the host's highlight colour slots.
class QARColorPathElement : public QARPathElement {
  QAR_DECLARE_CLASS(QARColorPathElement)
 public:
  // Holds the objects of path (not path itself).
  QARColorPathElement(const QARPathElement& path, int colorSlot);
  int GetColorSlot() const { return colorSlot_; }

  // Allocation answers null (no exception) once after FailNextCreation, so a caller's
  // out-of-memory path can be tested.
  static void FailNextCreation();
  static void* operator new(size_t size) noexcept;
  static void operator delete(void* p);

 private:
  int colorSlot_;
};

// ---------------------------------------------------------------------------------------------
// Symbols of the interactive set: labelled indicators placed on elements
// ---------------------------------------------------------------------------------------------
class QARSymbol : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARSymbol)
 public:
  explicit QARSymbol(QARBaseUnknown* element) : element_(element) {}
  QARBaseUnknown* GetElement() const { return element_.get(); }
  void SetText(const QARUnicodeString& text) { text_ = text; }
  const QARUnicodeString& GetText() const { return text_; }
  // The host's graphic attribute of the symbol (a colour index such as 247).
  void SetAttribute(int attribute) { attribute_ = attribute; }
  int GetAttribute() const { return attribute_; }
  void Show() { shown_ = true; }
  bool IsShown() const { return shown_; }

 private:
  QARBaseUnknown_var element_;
  QARUnicodeString text_;
  int attribute_ = 0;
  bool shown_ = false;
};

// The symbols of an interactive set (the ISO answers it).
class QARISymbolManager : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISymbolManager)
 public:
  // A new indicator on element, kept by the manager; one reference for the caller.
  virtual QARSymbol* CreateIndicator(QARBaseUnknown* element) = 0;
  virtual HRESULT RemoveAllSymbols() = 0;
  // The indicators kept, in the order made.
  virtual const std::vector<QARHandle<QARSymbol>>& GetSymbols() const = 0;
};
using QARISymbolManager_var = QARHandle<QARISymbolManager>;

// ---------------------------------------------------------------------------------------------
// The interactive set: temporary display objects of the running command
// ---------------------------------------------------------------------------------------------
// Each element is shown through the representation its QARI3DGeoVisu builds (BuildRep) when it is
// added, built again at each update; an element without that interface is kept without one.
class QARISO : public QARISymbolManager {
  QAR_DECLARE_CLASS(QARISO)
 public:
  QARISO() = default;
  ~QARISO() override;
  QARISO(const QARISO&) = delete;
  QARISO& operator=(const QARISO&) = delete;

  // Adds element (the set takes a reference) unless it is there already.
  void AddElement(QARBaseUnknown* element);
  // Builds the representation of an element of the set again; nothing for another object.
  void UpdateElement(QARBaseUnknown* element);
  // Takes element out (option 0 is the only one the host defines).
  void RemoveElement(QARBaseUnknown* element, int option = 0);
  void Empty();

  int GetSize() const { return static_cast<int>(elements_.size()); }
  // The element at position (1 is the first added), or null; no reference added.
  QARBaseUnknown* GetElement(int position) const;
  bool IsPresent(const QARBaseUnknown* element) const;
  // The representation shown for an element of the set (null when it has none or is not there),
  // and how many times it was updated since it was added.
  QARRep* GetRepOf(const QARBaseUnknown* element) const;
  int GetUpdateCount(const QARBaseUnknown* element) const;

  // QARISymbolManager
  QARSymbol* CreateIndicator(QARBaseUnknown* element) override;
  HRESULT RemoveAllSymbols() override;
  const std::vector<QARHandle<QARSymbol>>& GetSymbols() const override { return symbols_; }

 private:
  struct Entry {
    QARBaseUnknown_var element;
    QARHandle<QARRep> rep;
    int updates = 0;
  };
  const Entry* Find(const QARBaseUnknown* element) const;
  static QARHandle<QARRep> BuildRepOf(QARBaseUnknown* element);

  std::vector<Entry> elements_;
  std::vector<QARHandle<QARSymbol>> symbols_;
};
