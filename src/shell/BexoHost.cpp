/*
 * Adapts user.ini section BEXO to the control's property bag: reads go straight to the file
 * through ReadIni, while writes are only collected in edits and reach the file in one
 * WriteIniBatch call once WriteProperties has run.
 */
#include "BexoHost.h"

#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "widgets/StockDialogs.h"

namespace orvax {

namespace {

const QString kSection = QStringLiteral("BEXO");

class UserIniBag : public bexo::PropertyBag {
 public:
  explicit UserIniBag(Shell& shell) : shell_(shell) {}

  std::optional<std::string> Read(const std::string& key) const override {
    const std::optional<QString> value = ReadIni(shell_, kSection, QString::fromStdString(key), shell_.UserFile());
    // A missing key, a read fault or a stored "NotFound" all reach the control as an unsaved key.
    if (!value) return std::nullopt;
    return value->toStdString();
  }
  void Write(const std::string& key, const std::string& value) override {
    // Nothing touches the file here; WriteBexoProperties writes every collected edit together.
    edits.push_back({kSection, QString::fromStdString(key), QString::fromStdString(value)});
  }

  std::vector<IniEdit> edits;

 private:
  Shell& shell_;
};

}  // namespace

void BexoHost::ShowMessage(const std::string& text) {
  shell_.services.dialogs.Message(QString::fromStdString(text), shell_.AppTitle, MessageIcon::None);
}

void ReadBexoProperties(Shell& shell, bexo::Control& control) { control.ReadProperties(UserIniBag(shell)); }

bool WriteBexoProperties(Shell& shell, const bexo::Control& control) {
  UserIniBag bag(shell);
  control.WriteProperties(bag);
  return WriteIniBatch(shell, bag.edits, shell.UserFile());
}

}  // namespace orvax
