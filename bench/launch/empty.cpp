// The floor for the launch figures: an empty SDL and GL program. It prints a line once its first frame is shown.
#include <GLES3/gl3.h>
#include <SDL.h>

#include "ready_line.h"

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) return 1;
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  PrintReadyLine();
  SDL_Quit();
}
