// Contextual-menu entries of shape-design selection fields: the category that groups entries and
// the items themselves. The host makes them by class name, asks them for their texts and
// properties to build the menu, and sends the notification of the item the user chooses. A library
// binds its classes to these interfaces through ties built on the templates below.
#pragma once

#include "qar/features/spec.h"
#include "qar/notification.h"
#include "qar/strings.h"

class QARIZVNCtxCategory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIZVNCtxCategory)
 public:
  virtual HRESULT GetName(QARString& name) = 0;
  // The text of the submenu that holds the category's items.
  virtual HRESULT GetTitle(QARUnicodeString& title) = 0;
};
using QARIZVNCtxCategory_var = QARHandle<QARIZVNCtxCategory>;

class QARIZVNCtxItem : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIZVNCtxItem)
 public:
  // How the host shows an item: 0 a submenu entry of its own, 1 an entry whose choice sends the
  // item's notification.
  enum QARZVNItemType : int {
    QARZVNItemSubMenu = 0,
    QARZVNItemNotification = 1,
  };

  // The category the item is shown under; the host hands it over with one reference.
  virtual HRESULT SetCtxCategory(QARIZVNCtxCategory*& category) = 0;
  // The kept category, without a reference for the caller.
  virtual HRESULT GetCtxCategory(QARIZVNCtxCategory*& category) = 0;
  virtual HRESULT GetName(QARString& name) = 0;
  virtual HRESULT GetTitle(QARUnicodeString& title) = 0;
  // The icon's name, empty for an item without icon.
  virtual HRESULT GetIconName(QARString& iconName) = 0;
  // What the host sends when the user chooses the item; the item keeps owning it, so a sender
  // adds a reference of its own before sending.
  virtual HRESULT GetNotification(QARNotification*& notification) = 0;
  // Whether the item is offered for the features of the selection; reserved is the host's.
  virtual HRESULT IsAvailable(unsigned char& available, unsigned long& reserved,
                              QARListValQARISpecObject_var features) = 0;
  virtual HRESULT IsSeparatorNeededBefore(unsigned char& needed) = 0;
  virtual HRESULT GetItemType(QARZVNItemType& type) = 0;
};
using QARIZVNCtxItem_var = QARHandle<QARIZVNCtxItem>;

// The forwarding of QARIZVNCtxCategory to an implementation class with the same operations: a tie
// class derives from QARTieIZVNCtxCategory<Impl> and declares its own meta-class.
template <class Impl>
class QARTieIZVNCtxCategory : public QARTie<QARIZVNCtxCategory> {
 public:
  using QARTie<QARIZVNCtxCategory>::QARTie;
  HRESULT GetName(QARString& name) override { return Target()->GetName(name); }
  HRESULT GetTitle(QARUnicodeString& title) override { return Target()->GetTitle(title); }

 private:
  Impl* Target() const { return this->template Implementation<Impl>(); }
};

// The same for QARIZVNCtxItem.
template <class Impl>
class QARTieIZVNCtxItem : public QARTie<QARIZVNCtxItem> {
 public:
  using QARTie<QARIZVNCtxItem>::QARTie;
  HRESULT SetCtxCategory(QARIZVNCtxCategory*& category) override { return Target()->SetCtxCategory(category); }
  HRESULT GetCtxCategory(QARIZVNCtxCategory*& category) override { return Target()->GetCtxCategory(category); }
  HRESULT GetName(QARString& name) override { return Target()->GetName(name); }
  HRESULT GetTitle(QARUnicodeString& title) override { return Target()->GetTitle(title); }
  HRESULT GetIconName(QARString& iconName) override { return Target()->GetIconName(iconName); }
  HRESULT GetNotification(QARNotification*& notification) override { return Target()->GetNotification(notification); }
  HRESULT IsAvailable(unsigned char& available, unsigned long& reserved,
                      QARListValQARISpecObject_var features) override {
    return Target()->IsAvailable(available, reserved, features);
  }
  HRESULT IsSeparatorNeededBefore(unsigned char& needed) override { return Target()->IsSeparatorNeededBefore(needed); }
  HRESULT GetItemType(QARZVNItemType& type) override { return Target()->GetItemType(type); }

 private:
  Impl* Target() const { return this->template Implementation<Impl>(); }
};
