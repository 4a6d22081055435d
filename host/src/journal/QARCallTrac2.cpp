// A call item of the macro journal: method, receiver, arguments and returned object, and how it
// reads as a macro line once its objects are named.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <optional>

#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/knowledge.h"

QAR_IMPLEMENT_INTERFACE(QARICallTrac2, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARCallTrac2, QARICallTrac2, TypeOfClass_Implementation, "QARNull", "QARHost")

HRESULT QARCallTrac2::SetMethod(const char* name, int argumentCount, int returnPosition, int) {
  if (!name || argumentCount < 0) return E_INVALIDARG;
  method_ = name;
  returnPosition_ = returnPosition;
  arguments_.assign(static_cast<size_t>(argumentCount), Argument{});
  flags_.assign(static_cast<size_t>(argumentCount), 1);
  return S_OK;
}

HRESULT QARCallTrac2::SetReceiver(const char* interfaceName, QARBaseUnknown* object) {
  receiverInterface_ = interfaceName ? interfaceName : "";
  receiver_ = object;
  NoteParameterPlace(object);
  return S_OK;
}

HRESULT QARCallTrac2::Set(int position, Argument argument, int flag) {
  // The count of a property write is 0 although it carries its value: positions past the count
  // open their slot.
  if (position < 1) return E_INVALIDARG;
  if (position > static_cast<int>(arguments_.size())) {
    arguments_.resize(static_cast<size_t>(position));
    flags_.resize(static_cast<size_t>(position), 1);
  }
  arguments_[static_cast<size_t>(position - 1)] = std::move(argument);
  flags_[static_cast<size_t>(position - 1)] = flag;
  return S_OK;
}

HRESULT QARCallTrac2::SetObjectArgument(int position, QARBaseUnknown* object, int, int flag) {
  NoteParameterPlace(object);
  return Set(position, QARBaseUnknown_var(object), flag);
}
HRESULT QARCallTrac2::SetBooleanArgument(int position, bool value) { return Set(position, value); }
HRESULT QARCallTrac2::SetIntegerArgument(int position, int value) { return Set(position, value); }
HRESULT QARCallTrac2::SetShortArgument(int position, short value) { return Set(position, static_cast<int>(value)); }
HRESULT QARCallTrac2::SetRealArgument(int position, double value) { return Set(position, value); }
HRESULT QARCallTrac2::SetTextArgument(int position, const QARUnicodeString& value, int flag) {
  return Set(position, value, flag);
}

HRESULT QARCallTrac2::SetReturnedObject(int position, QARBaseUnknown* object, int) {
  returned_ = object;
  returnedPosition_ = position;
  return S_OK;
}

HRESULT QARCallTrac2::SetResult(HRESULT result) {
  result_ = result;
  return S_OK;
}

namespace {

// The attribute of holder that holds parameter: its key and, in a list, its 1-based rank (0 for
// a single value); false when none does.
bool AttributeHolding(const QARSpecObject& holder, const QARBaseUnknown* parameter, std::string& key, int& rank) {
  for (const auto& [attribute, value] : holder.GetOwnAttributes()) {
    if (const auto* held = std::get_if<QARBaseUnknown_var>(&value); held && held->get() == parameter) {
      key = attribute;
      rank = 0;
      return true;
    }
    if (const auto* list = std::get_if<QARSpecObjectList>(&value))
      for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == parameter) {
          key = attribute;
          rank = static_cast<int>(i + 1);
          return true;
        }
  }
  return false;
}

// A real as a macro line writes it: in the host's %g form, with as many digits past its six as
// the value needs to read back as the very same double (999999 stays 999999, not 1e+06; 1/3
// keeps all its digits). A non-finite value reads as the host writes it.
std::string RealText(double value) {
  char text[64];
  char* end = text;
  for (int digits = 6; digits <= std::numeric_limits<double>::max_digits10; ++digits) {
    end = std::to_chars(text, std::end(text), value, std::chars_format::general, digits).ptr;
    double read = 0.0;
    if (!std::isfinite(value) || (std::from_chars(text, end, read).ptr == end && read == value)) break;
  }
  return std::string(text, end);
}

// An object of a part's tree: where it lies, itself first, then its fathers, each with its name;
// none for anything else.
std::optional<QARCallTrac2::ParameterPlace> TreePlaceOf(QARBaseUnknown* object) {
  QARSpecObject* spec = object ? QARSpecObject::From(object->GetImpl()) : nullptr;
  if (!spec || !spec->GetPartObject()) return std::nullopt;
  QARCallTrac2::ParameterPlace place{QARBaseUnknown_var(spec), {}, {}, 0};
  for (QARSpecObject* o = spec; o; o = o->GetFatherObject())
    place.holders.emplace_back(QARBaseUnknown_var(o), o->GetName().str());
  return place;
}

}  // namespace

void QARCallTrac2::NoteParameterPlace(QARBaseUnknown* object) {
  auto* parameter = dynamic_cast<QARQvoParm*>(object ? object->GetImpl() : nullptr);
  QARSpecObject* holder = parameter ? parameter->GetOwner() : nullptr;
  if (!parameter) {
    if (std::optional<ParameterPlace> place = TreePlaceOf(object); place && !GetParameterPlace(object))
      parameterPlaces_.push_back(std::move(*place));
    return;
  }
  if (!holder || GetParameterPlace(parameter)) return;
  ParameterPlace place{QARBaseUnknown_var(parameter), {}, {}, 0};
  if (!AttributeHolding(*holder, parameter, place.key, place.rank)) return;
  for (QARSpecObject* o = holder; o; o = o->GetFatherObject())
    place.holders.emplace_back(QARBaseUnknown_var(o), o->GetName().str());
  parameterPlaces_.push_back(std::move(place));
}

const QARCallTrac2::ParameterPlace* QARCallTrac2::GetParameterPlace(QARBaseUnknown* parameter) const {
  QARBaseUnknown* impl = parameter ? parameter->GetImpl() : nullptr;
  for (const ParameterPlace& place : parameterPlaces_)
    if (place.parameter.get() == impl) return &place;
  return nullptr;
}

std::string QARCallTrac2::ToLine(const Namer& name) const {
  std::string line =
      (returned_ ? name(returned_.get()) + " = " : std::string()) + name(receiver_.get()) + "." + method_;
  // Unset arguments at the end are not printed.
  auto end = arguments_.end();
  while (end != arguments_.begin() && std::holds_alternative<std::monostate>(*std::prev(end))) --end;
  std::vector<std::string> slots;
  for (auto argument = arguments_.begin(); argument != end; ++argument) slots.push_back(Print(*argument, name));
  // The returned object takes the slot after the arguments printed: up to its position, the
  // slots between read empty. A position among the arguments is told.
  std::string told;
  if (returned_ && returnedPosition_ > static_cast<int>(slots.size()))
    slots.resize(static_cast<size_t>(returnedPosition_ - 1));
  else if (returned_ && returnedPosition_ > 0)
    told = " returned at " + std::to_string(returnedPosition_);
  std::string args;
  for (size_t i = 0; i < slots.size(); ++i) args += (i ? ", " : "") + slots[i];
  if (returned_) return line + "(" + args + ")" + told;
  return args.empty() ? line : line + " " + args;
}

std::vector<std::string> QARCallTrac2::ArgumentTexts(const Namer& name) const {
  std::vector<std::string> texts;
  texts.reserve(arguments_.size());
  for (const Argument& argument : arguments_) texts.push_back(Print(argument, name));
  return texts;
}

std::string QARCallTrac2::Print(const Argument& argument, const Namer& name) {
  char buffer[64];
  if (std::holds_alternative<std::monostate>(argument)) return "";
  if (const auto* object = std::get_if<QARBaseUnknown_var>(&argument)) return name(object->get());
  if (const auto* b = std::get_if<bool>(&argument)) return *b ? "True" : "False";
  if (const auto* i = std::get_if<int>(&argument)) {
    std::snprintf(buffer, sizeof buffer, "%d", *i);
    return buffer;
  }
  if (const auto* d = std::get_if<double>(&argument)) return RealText(*d);
  return "\"" + std::get<QARUnicodeString>(argument).str() + "\"";
}
