// One Qt application for the whole test program, made before the first test runs.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class EnvironnementQt : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char nom[] = "qt_tests";
    static char* argv[] = {nom, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] const auto* const environnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementQt);

}  // namespace
