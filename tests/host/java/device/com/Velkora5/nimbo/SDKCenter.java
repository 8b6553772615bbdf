package com.Velkora5.nimbo;

/** The SDK centre as the game expects it, answering with fixed facts and saying what it was asked. */
public final class SDKCenter {
    private SDKCenter() {}

    static String answer(String method, String value) {
        Calls.record(method, Thread.currentThread() == Calls.renderer ? "" : "off the rendering thread");
        return value;
    }

    public static void finishgame() { Calls.record("finishgame"); Calls.finished = true; }
    public static void openUrl(String url) { Calls.record("openUrl", url); }
    public static String getAndroidId() { return answer("getAndroidId", "设备-" + "长".repeat(100) + "\uD83D\uDE00"); }
    public static String getNetWorkId() { return answer("getNetWorkId", "wifi"); }
    public static String getMemoryInfo() { return answer("getMemoryInfo", "1048576/2097152"); }
    public static String getTotalMemory() { return answer("getTotalMemory", "2097152"); }
    public static String getDeviceUUID() { return answer("getDeviceUUID", "0c8f5e2a-7d41-4b39-9e6a-2f1d3c4b5a69"); }
    public static String getDeviceSystemVersion() { return answer("getDeviceSystemVersion", "14"); }
    public static String getDeviceName() { return answer("getDeviceName", "Pixel"); }
    public static String getAppVersion() { return answer("getAppVersion", "1.00"); }
    public static String getDeviceCurTime() { return answer("getDeviceCurTime", "2026-12-28 20:00:00"); }
    public static String getDeviceSystem() { return answer("getDeviceSystem", "Android"); }
    public static String getChannelID() { return answer("getChannelID", "7"); }
    public static void sendOrderToAlipay(String order) { Calls.record("sendOrderToAlipay", order); }
    public static void sendDumpFileToServer(String path) { Calls.record("sendDumpFileToServer", path); }

    /** Plays the film; it ends on the media player's own thread, as on a phone. */
    public static void playCG() {
        Calls.record("playCG");
        Thread player = new Thread(() -> new MyMediaPlayer().playCGOver(), "media player");
        player.start();
    }
}
