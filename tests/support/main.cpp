#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Headless by default, whether CTest or a person starts the program: CTest's ENVIRONMENT property
  // reaches gtest-discovered tests with its first entry only, and without a dummy device the audio
  // system warns that the game is silent, which tests that count warnings would see. A variable set
  // outside still wins.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
