// One Qt application for the whole test program, made before the first test runs: a widget
// application for the tests of the window (TABRELLE_TESTS_WIDGETS), else a GUI one.
#ifdef TABRELLE_TESTS_WIDGETS
#include <QApplication>
using ApplicationDeTest = QApplication;
#else
#include <QGuiApplication>
using ApplicationDeTest = QGuiApplication;
#endif

#include <gtest/gtest.h>

#include <memory>

namespace {

class EnvironnementQt : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char nom[] = "tabrelle_tests";
    static char* argv[] = {nom, nullptr};
    app_ = std::make_unique<ApplicationDeTest>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<ApplicationDeTest> app_;
};

[[maybe_unused]] const auto* const environnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementQt);

}  // namespace
