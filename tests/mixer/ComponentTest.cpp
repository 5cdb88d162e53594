/*
 * Tests the Bexo shared library as a component. Its exported entry points register and unregister
 * it in an ini registry under the XDG configuration folder, hand out controls for its id and
 * report whether it can be unloaded. LibraryComponentLoader resolves an id to a library through a
 * lookup callback and falls back to a folder beside the program. When neither gives a library, it
 * returns a mixer that reads nothing and ignores writes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "ini/IniStore.h"
#include "mixer/TestMixer.h"
#include "platform/ComponentLoader.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using testing::EveryLine;
using testing::TempDir;
using testing::TestMixer;

// This is the canonical path, so it compares equal to the path the library writes into the
// registry.
const QString kLibrary = QFileInfo(QStringLiteral(ORVAX_BEXO_LIBRARY)).canonicalFilePath();
const QString kProgId = QString::fromLatin1(bexo::kProgId);

// The component registry in a scratch configuration folder.
class ComponentRegistryTest : public ::testing::Test {
 protected:
  ComponentRegistryTest() : library(kLibrary) { setenv("XDG_CONFIG_HOME", config.Local("").c_str(), 1); }
  ~ComponentRegistryTest() override { unsetenv("XDG_CONFIG_HOME"); }

  template <typename Function>
  Function Entry(const char* name) {
    // QLibrary::resolve loads the library on first use. A missing symbol fails the test and
    // returns null.
    const auto entry = reinterpret_cast<Function>(library.resolve(name));
    EXPECT_TRUE(entry) << name;
    return entry;
  }

  QString Registered(const QString& id) {
    QString path;
    const auto status = IniStore().Read(config.Path("orvax/components.ini"), id, QStringLiteral("path"), path);
    // "(none)" stands for any read that is not Ok, so a removed section and an unreadable file
    // look the same.
    return status == IniStore::Status::Ok ? path : QStringLiteral("(none)");
  }

  TempDir config;
  QLibrary library;
};

TEST_F(ComponentRegistryTest, RegisteringEntersTheLibraryAndKeepsOtherComponents) {
  QDir().mkpath(config.Path("orvax"));
  config.Write("orvax/components.ini", "[other.Thing]\npath=/opt/thing.so\n");
  EXPECT_EQ(Entry<BexoServerCall>("DllRegisterServer")(), kBexoOk);
  EXPECT_EQ(Entry<BexoServerCall>("DllRegisterServer")(), kBexoOk);  // again: still one entry
  EXPECT_EQ(Registered(kProgId), kLibrary);
  EXPECT_EQ(Registered("other.Thing"), "/opt/thing.so");
  // find equals rfind only when the section header appears once, so registering twice did not
  // duplicate it.
  EXPECT_EQ(config.Read("orvax/components.ini").find("[prjBexo.Bexo]"),
            config.Read("orvax/components.ini").rfind("[prjBexo.Bexo]"));

  EXPECT_EQ(Entry<BexoServerCall>("DllUnregisterServer")(), kBexoOk);
  EXPECT_EQ(Registered(kProgId), "(none)");
  // Unregistering removes only this id's section.
  EXPECT_EQ(Registered("other.Thing"), "/opt/thing.so");
}

TEST_F(ComponentRegistryTest, RegisteringFailsWhereTheRegistryCannotBeWritten) {
  // A file named orvax blocks creating the registry folder.
  config.Write("orvax", "a file where the folder should be");
  EXPECT_EQ(Entry<BexoServerCall>("DllRegisterServer")(), kBexoFailed);
}

TEST_F(ComponentRegistryTest, HandsOutControlsOnlyForItsIdAndCountsThem) {
  const auto create = Entry<BexoGetClassObject>("DllGetClassObject");
  const auto canUnload = Entry<BexoServerCall>("DllCanUnloadNow");
  bexo::Control* control = nullptr;
  // An id the library does not serve gives kBexoNoClass and leaves the out pointer null.
  EXPECT_EQ(create("prjOther.Other", &control), kBexoNoClass);
  EXPECT_EQ(control, nullptr);
  EXPECT_EQ(canUnload(), kBexoOk);
  ASSERT_EQ(create("prjBexo.Bexo", &control), kBexoOk);
  ASSERT_NE(control, nullptr);
  // While a control is alive the library reports that it cannot unload; releasing the control
  // makes it report kBexoOk again.
  EXPECT_EQ(canUnload(), kBexoFalse);
  control->Release();
  EXPECT_EQ(canUnload(), kBexoOk);
}

// Which library a loader's control came from tells itself by what it reads of the test mixer.
class ComponentLoaderTest : public ::testing::Test {
 protected:
  ComponentLoaderTest() : mixer(EveryLine()) {}

  // EveryLine's Master sits at 32768 of 65535, about 50 %, while the fallback mixer reads 0, so
  // anything above 49 means the library loaded.
  static bool IsReal(const MixerControl& control) { return control->Level(bexo::Line::Master) > 49.0f; }

  TestMixer mixer;
  TempDir emptyFolder;
};

TEST_F(ComponentLoaderTest, LoadsTheRegisteredLibraryByItsId) {
  QString asked;
  LibraryComponentLoader loader(
      [&asked](const QString& id) {
        asked = id;
        return kLibrary;
      },
      emptyFolder.Path(""));
  const MixerControl control = loader.CreateMixer(kProgId);
  EXPECT_EQ(asked, kProgId);
  EXPECT_TRUE(IsReal(control));
}

TEST_F(ComponentLoaderTest, FallsBackToTheLibraryBesideTheProgram) {
  LibraryComponentLoader loader([](const QString&) { return QStringLiteral("/nonexistent/libBexo.so"); },
                                QFileInfo(kLibrary).path());
  // The registered path does not exist, so the library must come from the folder passed as the
  // program's.
  EXPECT_TRUE(IsReal(loader.CreateMixer(kProgId)));
}

TEST_F(ComponentLoaderTest, GivesANullMixerWhenNothingLoads) {
  // The first case has no library anywhere; the second has a real library asked for an id it does
  // not serve.
  const struct {
    QString registered, folder, id;
  } cases[] = {
      {"", emptyFolder.Path(""), kProgId},                       // no library anywhere
      {kLibrary, QFileInfo(kLibrary).path(), "prjOther.Other"},  // a library that does not serve the id
  };
  for (const auto& c : cases) {
    LibraryComponentLoader loader([&c](const QString&) { return c.registered; }, c.folder);
    const MixerControl control = loader.CreateMixer(c.id);
    // In both cases the loader returns a non-null control that reads 0, unmuted and "(None)" and
    // drops writes.
    ASSERT_NE(control, nullptr);
    control->InitProperties();
    control->SetLevel(bexo::Line::Master, 100.0f);
    control->SetMuted(bexo::Line::Master, true);
    EXPECT_EQ(control->Level(bexo::Line::Master), 0.0f) << c.id.toStdString();
    EXPECT_FALSE(control->Muted(bexo::Line::Master));
    EXPECT_EQ(control->DeviceName(bexo::Line::Treble), "(None)");
  }
  // The real Master stays at 32768, so the SetLevel calls above reached no mixer.
  EXPECT_EQ(mixer.Line("Master").left, 32768);
}

}  // namespace
}  // namespace orvax
