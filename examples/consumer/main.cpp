// Uses the installed package as a host does: the library's registrations fill the class dictionary
// when it loads, a creation command is made by its dictionary name, and a message is read from the
// catalogs installed with the package, which the platform finds without being told where.
// Exits 0 only when all of that worked.
#include <iostream>
#include <string>

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/catalogs.h"
#include "qar/objectmodeler.h"

namespace {

constexpr const char* kCommand = "QARPrtCreatePrtPadCom";
constexpr const char* kCatalog = "QARPrtErrorMsg";
constexpr const char* kKey = "PrtInp9";

bool MakesCommandByName() {
  QARBaseUnknown_var made = QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName(kCommand));
  if (dynamic_cast<QARPrtCreateCom*>(made.get()) != nullptr) return true;
  std::cerr << "velmor-consumer: the dictionary made no creation command " << kCommand << "\n";
  return false;
}

// A key the catalogs lack reads "[Catalog.Key]"; any other text is the shipped one.
bool ReadsShippedMessage() {
  const std::string text = QARMsgCatalog::BuildMessage(kCatalog, kKey).str();
  const std::string missing = std::string("[") + kCatalog + "." + kKey + "]";
  if (text != missing && !text.empty()) {
    std::cout << kCatalog << "." << kKey << " = \"" << text << "\"\n";
    return true;
  }
  std::cerr << "velmor-consumer: no shipped catalog " << kCatalog << " on " << QARResourcePath().str() << "\n";
  return false;
}

}  // namespace

int main() {
  const bool ok = MakesCommandByName() && ReadsShippedMessage();
  QARResetSession();
  return ok ? 0 : 1;
}
