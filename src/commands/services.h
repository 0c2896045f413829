#pragma once

// Starts a service and looks up to five times whether it runs. Tells only the debugger how it went.
void StartSCMService(const char* serviceName);
