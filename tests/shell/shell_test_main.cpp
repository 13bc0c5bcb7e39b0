/*
 * Runs the tests inside a CVelmor1App, the type the fixture casts qApp to.
 */
#include "tests/support/qt_test_main.h"

#include "shell/app/velmor1_app.h"

int main(int argc, char** argv) { return RunTestsInApplication<CVelmor1App>(argc, argv); }
