// Mesa holds a few allocations in static variables. When SDL unloads the driver they turn into
// leaks that cannot even be suppressed, since the library that they came from no longer has a name.
// So under the address sanitizer nothing is unloaded.
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif
