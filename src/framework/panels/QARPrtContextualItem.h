// What every contextual-menu item of the library shares: it keeps the category the host gives it
// and the notification it made once, hands out that same notification on every choice, and answers
// its texts from one description. An item class only makes its notification and names its texts.
#pragma once

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/registration/QARPrtRegistrations.h"
#include "qar/zvnctx.h"

// What the host shows for an item.
struct QARPrtContextualItemTexts {
  const char* name;
  const char* titleKey;
  const char* catalog;
  const char* iconName;  // "" for an item without icon
  bool separatorBefore;
};

class QARPrtContextualItem : public QARBaseUnknown {
 public:
  // The interface operations, reached through the item class's tie; every one answers 0.
  // The item takes a reference of its own on the category, releasing the one it kept before.
  HRESULT SetCtxCategory(QARIZVNCtxCategory*& category);
  HRESULT GetCtxCategory(QARIZVNCtxCategory*& category);
  HRESULT GetName(QARString& name);
  virtual HRESULT GetTitle(QARUnicodeString& title);
  HRESULT GetIconName(QARString& iconName);
  HRESULT GetNotification(QARNotification*& notification);
  // Always offered, whatever the features; reserved is left as it is.
  HRESULT IsAvailable(unsigned char& available, unsigned long& reserved, QARListValQARISpecObject_var features);
  virtual HRESULT IsSeparatorNeededBefore(unsigned char& needed);
  HRESULT GetItemType(QARIZVNCtxItem::QARZVNItemType& type);

 protected:
  // Takes over notification (may be null when it could not be made); texts must outlive the item.
  QARPrtContextualItem(const QARPrtContextualItemTexts& texts, QARNotification* notification);
  // Releases the category and hands the notification to the cleaner, so that a delivery of it
  // still running ends before it is freed.
  ~QARPrtContextualItem() override;

  QARPrtContextualItem(const QARPrtContextualItem&) = delete;
  QARPrtContextualItem& operator=(const QARPrtContextualItem&) = delete;

 private:
  const QARPrtContextualItemTexts& texts_;
  QARIZVNCtxCategory* category_ = nullptr;  // one reference
  QARNotification* notification_;           // one reference
};

// A new notification, or null when memory cannot be had: an item is still made without one.
template <class Notification, class... Arguments>
QARNotification* QARPrtNewItemNotification(Arguments... arguments) {
  return static_cast<QARNotification*>(QARPrtNewInstance<Notification>(arguments...));
}

// The notification of an item that starts a feature command stacked on the running one: a
// command-stack notification naming the command and the item; without its information when that
// cannot be made.
QARNotification* QARPrtNewFeatureItemNotification(const char* commandName, const char* itemName);

// Declares an item class (made by class name, no argument) and its tie on QARIZVNCtxItem.
#define QAR_PRT_DECLARE_CONTEXTUAL_ITEM(Class)                                      \
  class Class : public QARPrtContextualItem {                                       \
    QAR_DECLARE_CLASS(Class)                                                        \
   public:                                                                          \
    Class();                                                                        \
  };                                                                                \
  class TIEQARIZVNCtxItem##Class : public QARTieIZVNCtxItem<QARPrtContextualItem> { \
    QAR_DECLARE_CLASS(TIEQARIZVNCtxItem##Class)                                     \
   public:                                                                          \
    using QARTieIZVNCtxItem::QARTieIZVNCtxItem;                                     \
  };

// Defines an item class: its meta-classes, its texts (the fields of QARPrtContextualItemTexts in
// order) and the notification its constructor makes.
#define QAR_PRT_IMPLEMENT_CONTEXTUAL_ITEM(Class, NotificationExpr, ...)                         \
  QAR_PRT_IMPLEMENT_CLASS(Class, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")         \
  QAR_PRT_IMPLEMENT_CLASS(TIEQARIZVNCtxItem##Class, QARIZVNCtxItem, TypeOfClass_Tie, "QARNull") \
  namespace {                                                                                   \
  const QARPrtContextualItemTexts k##Class##Texts = {__VA_ARGS__};                              \
  }                                                                                             \
  Class::Class() : QARPrtContextualItem(k##Class##Texts, NotificationExpr) {}
