#ifdef __SANITIZE_ADDRESS__

// The OpenGL driver keeps a few kilobytes for the life of the process. Once it is unloaded nothing points to them, and
// they would be reported as our leak.
extern "C" int dlclose(void* /*library*/) { return 0; }

#endif
