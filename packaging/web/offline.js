// Linked before the program: the service worker (sw.js) that keeps every
// file of the page for starts without a network.
if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js");
}
